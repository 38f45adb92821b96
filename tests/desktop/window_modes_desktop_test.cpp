/*
 * Drives the main window on a real X server, above a plain blue window, and compares what the
 * server reports and the screen shows with what the program believes about itself. Each test goes
 * through show(), which puts up the blue window and then starts the program from settings text and
 * a list of names. The transparent mode is judged by its shape: pixels are counted that disagree
 * with it on the screen, and painted glyph pixels that it leaves out. Server and window manager
 * answer late, so most checks poll while the event loop runs.
 */
#include "app/name_grid.h"
#include "app/name_label.h"
#include "desktop/x11_probe.h"
#include "support/main_window_fixture.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <ostream>

// Readable values in failure messages.
void PrintTo(const QPoint &p, std::ostream *os)
{
    *os << '(' << p.x() << ", " << p.y() << ')';
}
void PrintTo(const QRegion &r, std::ostream *os)
{
    const QRect b = r.boundingRect();
    *os << r.rectCount() << " rectangles within " << b.width() << 'x' << b.height() << '+' << b.x() << '+' << b.y();
}

// Conditions met once the X server and the event loop have caught up; the
// event loop runs while waiting.
#define EXPECT_EVENTUALLY(condition) EXPECT_TRUE(QTest::qWaitFor([&] { return bool(condition); }))
// The result of the wait is dropped on purpose: the EXPECT_EQ after it reads both sides once more
// and prints them when they differ. The arguments are therefore evaluated many times and must have
// no side effects. One with commas in braces needs parentheses of its own, as in (QList<int>{0, 0,
// 0, 0}).
#define EXPECT_EVENTUALLY_EQ(actual, expected)                                                                         \
    do {                                                                                                               \
        (void)QTest::qWaitFor([&] { return (actual) == (expected); });                                                 \
        EXPECT_EQ(actual, expected);                                                                                   \
    } while (false)

namespace {

// Pixels are compared with these colours exactly, so a blended pixel at the edge of a glyph equals
// neither of them.
constexpr QRgb kLime = qRgb(0, 255, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);

// A plain blue window behind the main window that counts the clicks it gets.
class Backdrop : public QWidget
{
public:
    explicit Backdrop(const QRect &area)
    {
        // Without a frame, the area given is exactly the area painted blue.
        setWindowFlag(Qt::FramelessWindowHint);
        QPalette blue = palette();
        blue.setColor(QPalette::Window, QColor(kBlue));
        setPalette(blue);
        setAutoFillBackground(true);
        setGeometry(area);
    }
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

// Pixels of the window's client area on screen that do not show what the
// shape says: the name's colour inside it, the backdrop outside.
int pixelsOffShape(const MainWindow &w)
{
    // The picture starts at the client area's corner, as the shape's coordinates do, so one (x, y)
    // serves for both.
    const QRect area(w.mapToGlobal(QPoint(0, 0)), w.size());
    const QImage shot = x11::screenshot(area);
    const QRegion shape = x11::boundingShape(w);
    int wrong = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            wrong += shot.pixel(x, y) != (shape.contains(QPoint(x, y)) ? kLime : kBlue);
    }
    return wrong;
}

// Pixels the window paints in the name's colour that its shape leaves out.
int glyphPixelsOffShape(MainWindow &w)
{
    QImage painted(w.size(), QImage::Format_RGB32);
    // IgnoreMask paints the glyphs as if the window had no shape. With the mask applied, the parts
    // it cuts off would be missing here too, and the count would be 0 whatever the shape.
    // pixelsOffShape() cannot notice such a cut, since the backdrop's blue is what it expects
    // outside the shape.
    w.render(&painted, QPoint(), QRegion(),
             QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    const QRegion shape = x11::boundingShape(w);
    int missing = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x)
            missing += painted.pixel(x, y) == kLime && !shape.contains(QPoint(x, y));
    }
    return missing;
}

// Regions are equal as lists of rectangles; the X server may cut the same
// area into other rectangles.
bool sameArea(const QRegion &a, const QRegion &b)
{
    return a.xored(b).isEmpty();
}

QPoint globalCentreOf(const QWidget &widget)
{
    return widget.mapToGlobal(widget.rect().center());
}

// A point of the shape well inside one of its rectangles.
QPoint pointOnTheName(const QRegion &shape)
{
    // The largest rectangle by area is taken. The centre of the bounding rectangle would not do,
    // as it may fall into a gap between letters or inside an O, where the window has no pixels.
    QRect widest;
    for (const QRect &r : shape) {
        if (r.width() * r.height() > widest.width() * widest.height())
            widest = r;
    }
    return widest.center();
}

// The start of an xdotool command line. Callers append to it, so that the move and a click or
// press run in order in a single xdotool process.
QStringList at(const QPoint &p)
{
    return {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())};
}

class DesktopModesTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test's body from running, so the bodies may use the X
        // connection without checking for it.
        if (!x11::available())
            GTEST_SKIP() << "DISPLAY is unset: the window-mode tests need a real X server";
    }

    MainWindow &show(const QByteArray &setIni, const QByteArray &names)
    {
        // The backdrop has to be on screen before the main window is shown, so that the main
        // window comes up above it and blue is what shows around the name.
        backdrop.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&backdrop));
        MainWindow &w = start(setIni, names);
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        return w;
    }

    // Covers x 100 to 799 and y 100 to 499. A window of 473x149 at (200, 150) ends at (672, 298),
    // so there is backdrop behind all of it.
    Backdrop backdrop{QRect(100, 100, 700, 400)};
};

// Ends with a newline, so that a test can append more keys to the same section.
const QByteArray kTransparentBorderless =
    "[set]\nformleft=200\nformtop=150\nformwidth=473\nformheight=149\nBorderStyleNone=1\nFormTransparent=1\n";

TEST_F(DesktopModesTest, TransparentWindowShowsOnlyTheName)
{
    MainWindow &w = show(kTransparentBorderless, "a\n");
    // The mask is the program's side and the bounding shape the server's. Once they agree, the
    // mask can stand for what is on screen.
    EXPECT_EVENTUALLY(sameArea(x11::boundingShape(w), w.mask()));
    const QRect name = w.mask().boundingRect();
    EXPECT_FALSE(name.isEmpty());
    EXPECT_TRUE(w.rect().contains(name));
    // At a width of 473 the shape must stay narrower than 373.
    EXPECT_LT(name.width(), w.width() - 100) << "the background around the name is left out";
    EXPECT_LE(std::abs(name.center().x() - w.rect().center().x()), 10) << "centred as the name is";
    EXPECT_EQ(glyphPixelsOffShape(w), 0);
    EXPECT_EVENTUALLY_EQ(pixelsOffShape(w), 0);
}

TEST_F(DesktopModesTest, ClickOnTheBackgroundReachesTheWindowBehind)
{
    MainWindow &w = show(kTransparentBorderless, "Tom\n");
    EXPECT_EVENTUALLY(sameArea(x11::boundingShape(w), w.mask()));
    // Inside the window but outside its shape, so the server hands a click here to the window
    // below.
    const QPoint corner(4, 4);
    ASSERT_FALSE(w.mask().contains(corner));

    ASSERT_TRUE(x11::xdotool(at(w.mapToGlobal(corner)) << "click"
                                                       << "1"));
    EXPECT_EVENTUALLY_EQ(backdrop.presses, 1);
    // The text from before any call: the click on the background has not called a name.
    EXPECT_EQ(Drive::nameText(w), "ready");

    ASSERT_TRUE(x11::xdotool(at(w.mapToGlobal(pointOnTheName(w.mask()))) << "click"
                                                                         << "1"));
    EXPECT_EVENTUALLY_EQ(Drive::nameText(w), "Tom");
    // Still the one press from before, so the click on the name did not fall through.
    EXPECT_EQ(backdrop.presses, 1);
}

TEST_F(DesktopModesTest, ShapeFollowsWhatIsPainted)
{
    // The test needs the narrow name called first and the wide one second, as the first one's
    // width is the measure for the second.
    MainWindow &w = show(kTransparentBorderless + "shunxu=1\n", "I\nWWWWWW\n");
    EXPECT_EVENTUALLY(sameArea(x11::boundingShape(w), w.mask()));
    // Kept so that the next wait has something to differ from. Comparing shape and mask alone
    // could succeed at once, while both are still the old ones.
    const QRegion ready = w.mask();

    w.callName();
    EXPECT_EVENTUALLY(!sameArea(x11::boundingShape(w), ready));
    EXPECT_EVENTUALLY_EQ(pixelsOffShape(w), 0);
    const int narrow = w.mask().boundingRect().width();

    w.callName();
    EXPECT_EVENTUALLY(x11::boundingShape(w).boundingRect().width() > narrow * 5);
    EXPECT_EQ(glyphPixelsOffShape(w), 0);
    EXPECT_EVENTUALLY_EQ(pixelsOffShape(w), 0);

    w.optionsDialogContext().nameFont.setNameFontSize(20);
    EXPECT_EVENTUALLY(x11::boundingShape(w).boundingRect().height() < 40);
    EXPECT_EVENTUALLY_EQ(pixelsOffShape(w), 0);

    // The countdown over the top-left corner.
    QPalette lime = Drive::countdownLabel(w)->palette();
    // pixelsOffShape() expects lime everywhere inside the shape, so the countdown must have the
    // name's colour to be counted as right.
    lime.setColor(QPalette::WindowText, QColor(kLime));
    Drive::countdownLabel(w)->setPalette(lime);
    Drive::countdownLabel(w)->setText("60");
    Drive::countdownLabel(w)->adjustSize();
    Drive::countdownLabel(w)->show();
    EXPECT_EVENTUALLY(x11::boundingShape(w).intersects(Drive::countdownLabel(w)->geometry()));
    EXPECT_EVENTUALLY_EQ(pixelsOffShape(w), 0);
    const QRegion sixty = w.mask();
    // The label is not sized again here, so the shape has to change because of the digits painted
    // and not because of the label's rectangle.
    Drive::countdownLabel(w)->setText("9");
    EXPECT_EVENTUALLY(!sameArea(x11::boundingShape(w), sixty));
    EXPECT_EVENTUALLY_EQ(pixelsOffShape(w), 0);
    Drive::countdownLabel(w)->hide();
    // A hidden label keeps its geometry, so this still asks about the place where the digits were.
    EXPECT_EVENTUALLY(!x11::boundingShape(w).intersects(Drive::countdownLabel(w)->geometry()));

    const QRegion before = w.mask();
    w.resize(300, 100);
    // First the old shape must go, then server and program must agree on the new one.
    EXPECT_EVENTUALLY(!sameArea(x11::boundingShape(w), before));
    EXPECT_EVENTUALLY(sameArea(x11::boundingShape(w), w.mask()));
    EXPECT_EVENTUALLY_EQ(pixelsOffShape(w), 0);
}

// The names of a pick as the screen shows them: in each cell of the grid
// some of the name's colour, and none on the cell's edge, where a name too
// large for its cell would be cut off; at the default size and a small one.
TEST_F(DesktopModesTest, EveryNameOfAPickIsWholeOnScreen)
{
    const QStringList names{"欧阳娜娜", "王五", "Alexander", "李", "司马相如", "张三"};
    MainWindow &w =
        show("[set]\nformleft=200\nformtop=150\nshunxu=1\npickcount=6\n", (names.join('\n') + '\n').toUtf8());
    for (const QSize size : {QSize(473, 149), QSize(220, 90)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        w.resize(size);
        EXPECT_EVENTUALLY(Drive::nameLabel(w)->size() == size);
        w.pickAgain(); // all six, as the last pick
        // This window is not transparent, so there is no shape to wait for; the pause lets the new
        // names reach the screen.
        QTest::qWait(100);
        const NameLabel &label = *Drive::nameLabel(w);
        const QImage shot = x11::screenshot(QRect(label.mapToGlobal(QPoint(0, 0)), label.size()));
        const QStringList shown = label.text().split('\n');
        // The grid is worked out again from the label's own text, size and font, to know where
        // each name should be.
        const NameGrid grid = layoutNameGrid(shown, label.size(), label.fontAtThisSize());
        for (int i = 0; i < grid.count; ++i) {
            const QRect cell = grid.cell(i, label.size()) & shot.rect();
            int inside = 0;
            int onEdge = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    if (shot.pixel(x, y) != kLime)
                        continue;
                    // The edge is two pixels wide on each side: in a cell from x 0 to 99 it is 0,
                    // 1, 98 and 99.
                    const bool edge =
                        x <= cell.left() + 1 || x >= cell.right() - 1 || y <= cell.top() + 1 || y >= cell.bottom() - 1;
                    (edge ? onEdge : inside) += 1;
                }
            }
            EXPECT_GT(inside, 10) << shown[i].toStdString();
            EXPECT_EQ(onEdge, 0) << shown[i].toStdString() << " is cut off";
        }
    }
}

// A pick in the transparent window: the shape follows the grid.
TEST_F(DesktopModesTest, ShapeFollowsTheGridOfAPick)
{
    MainWindow &w = show(kTransparentBorderless + "shunxu=1\npickcount=4\n", "甲\n乙\n丙\n丁\n");
    EXPECT_EVENTUALLY(sameArea(x11::boundingShape(w), w.mask()));
    const QRegion ready = w.mask();
    w.pickAgain(); // four, as the last pick
    EXPECT_EVENTUALLY(!sameArea(x11::boundingShape(w), ready));
    const QSize area = Drive::nameLabel(w)->size();
    const NameGrid grid = layoutNameGrid({"甲", "乙", "丙", "丁"}, area, Drive::nameLabel(w)->fontAtThisSize());
    // The cells are in the label's coordinates and the shape in the window's; comparing them
    // relies on the label starting at the window's corner.
    for (int i = 0; i < 4; ++i)
        EXPECT_EVENTUALLY(x11::boundingShape(w).intersects(grid.cell(i, area)));
    EXPECT_EQ(glyphPixelsOffShape(w), 0);
    EXPECT_EVENTUALLY_EQ(pixelsOffShape(w), 0);
}

TEST_F(DesktopModesTest, SwitchingTransparencyOffShowsTheWholeWindow)
{
    MainWindow &w = show(kTransparentBorderless, "a\n");
    EXPECT_EVENTUALLY(sameArea(x11::boundingShape(w), w.mask()));
    Drive::action(w, "transparent")->trigger();
    // A window without a shape is reported as its full rectangle.
    EXPECT_EVENTUALLY(sameArea(x11::boundingShape(w), QRegion(w.rect())));
    // The name label's own background is back.
    EXPECT_EVENTUALLY_EQ(x11::screenshot(QRect(w.mapToGlobal(QPoint(4, 4)), QSize(1, 1))).pixel(0, 0), qRgb(0, 0, 0));
}

TEST_F(DesktopModesTest, BorderlessHasNoFrameAndSurvivesARestart)
{
    MainWindow &w = show("[set]\nformleft=200\nformtop=150\nFormTransparent=1\n", "a\n");
    // Index 2 is the top extent. value() gives 0 while the list is still empty, so this waits
    // until the manager has framed the window.
    EXPECT_EVENTUALLY(x11::frameExtents(w).value(2) > 0); // a caption
    const QPoint place = w.pos();
    const QSize size = w.size();
    // The keyboard goes to the backdrop first, so that a main window taking the focus when its
    // frame changes would be noticed.
    backdrop.activateWindow();
    EXPECT_EVENTUALLY(QGuiApplication::focusWindow() == backdrop.windowHandle());

    Drive::action(w, "borderless")->trigger();
    EXPECT_EVENTUALLY(w.isVisible() && w.windowHandle()->isExposed());
    // Four zeros are asked for, not an empty list, which would only mean that no extents could be
    // read.
    EXPECT_EVENTUALLY_EQ(x11::frameExtents(w), (QList<int>{0, 0, 0, 0}));
    EXPECT_EQ(QGuiApplication::focusWindow(), backdrop.windowHandle()) << "the keyboard stays where it was";
    EXPECT_EVENTUALLY_EQ(w.pos(), place);
    EXPECT_EQ(w.size(), size);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EVENTUALLY(sameArea(x11::boundingShape(w), w.mask()));
    EXPECT_NE(w.mask(), QRegion(w.rect())) << "still transparent";

    w.quit();
    // The newlines on both sides make the search match whole lines of the file.
    const QByteArray saved = dir.read("set.ini");
    EXPECT_TRUE(saved.contains("\nBorderStyleNone=1\n") && saved.contains("\nFormTransparent=1\n")) << saved.data();
    window.reset();

    MainWindow &again = start();
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    EXPECT_TRUE(Drive::action(again, "borderless")->isChecked());
    EXPECT_EVENTUALLY_EQ(x11::frameExtents(again), (QList<int>{0, 0, 0, 0}));
    EXPECT_EVENTUALLY_EQ(again.pos(), place);

    Drive::action(again, "borderless")->trigger();
    EXPECT_EVENTUALLY(x11::frameExtents(again).value(2) > 0);
}

TEST_F(DesktopModesTest, DraggingTheNameMovesTheWindowAndCallsNoName)
{
    MainWindow &w = show("[set]\nformleft=200\nformtop=150\nBorderStyleNone=1\n", "Ann\n");
    // The positions expected below, such as (300, 210), count from here.
    EXPECT_EVENTUALLY_EQ(w.pos(), QPoint(200, 150));
    const QPoint start = globalCentreOf(*Drive::nameLabel(w));

    // The press becomes a drag 15 pixels on, where the window manager takes
    // the pointer over; from there the window follows it. Until the manager
    // holds the pointer, moves miss it: move on until the window follows.
    QSignalSpy drags(Drive::nameLabel(w), &NameLabel::dragRequested);
    ASSERT_TRUE(x11::xdotool(at(start) << "mousedown"
                                       << "1" << at(start + QPoint(15, 0))));
    EXPECT_EVENTUALLY_EQ(drags.count(), 1);
    ASSERT_EQ(drags.value(0).value(1).toPoint(), start + QPoint(15, 0));
    const QPoint end = start + QPoint(115, 60); // 100 and 60 pixels past the drag's start
    // Each try goes one pixel past the end and back, because a move to where the pointer already
    // is would give the manager no motion to follow. The window ends at (200 + 100, 150 + 60); the
    // first 15 pixels do not count.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return x11::xdotool(at(end + QPoint(1, 0)) << at(end)) && x11::screenPosition(w) == QPoint(300, 210); }));
    ASSERT_TRUE(x11::xdotool({"mouseup", "1"}));

    EXPECT_EVENTUALLY_EQ(w.pos(), QPoint(300, 210));
    // The release that ends a drag must not count as a click, which would call Ann.
    EXPECT_EQ(Drive::nameText(w), "ready");
    EXPECT_EQ(recorded.application->restoreCount, 0);

    ASSERT_TRUE(x11::xdotool(at(globalCentreOf(*Drive::nameLabel(w))) << "click"
                                                                      << "1"));
    EXPECT_EVENTUALLY_EQ(Drive::nameText(w), "Ann");
    EXPECT_EQ(w.pos(), QPoint(300, 210));
}

} // namespace
