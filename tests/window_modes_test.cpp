/*
 * Checks the borderless and transparent modes of the main window and the mouse handling of its
 * name label. The window tests start from a settings text, switch modes through the menu actions
 * and compare flags, fonts and the window's mask, where an empty mask means an unshaped window.
 * The mask follows what is painted, so tests that change the text or font repaint before they read
 * it. The last tests use a bare NameLabel to check which presses become clicks and which become
 * drag steps.
 */
#include "app/name_label.h"
#include "app/window_modes.h"
#include "support/main_window_fixture.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

using WindowModesTest = MainWindowTest;
// Window geometry the X11 desktop tests check against a real window manager,
// and symbolic links: not on Windows (tests/CMakeLists.txt).
using WindowModesTestOnLinux = MainWindowTest;

namespace {

// Transparent mode needs this off: smoothed edges mix the text colour with the key colour, and
// such pixels would stay in the shape as a fringe.
bool antialiased(const QWidget &widget)
{
    return !(widget.font().styleStrategy() & QFont::NoAntialias);
}

// Lets the shape catch up with what was painted.
void settle(QWidget &window)
{
    // repaint() paints at once; processEvents() then delivers what the painting left in the event
    // queue.
    window.repaint();
    QCoreApplication::processEvents();
}

TEST_F(WindowModesTest, ModesFromTheSettingsFileAtStartUp)
{
    struct Case
    {
        QByteArray setIni;
        bool borderless;
        bool transparent;
    };
    // The four cases are the four combinations of the two modes, so one mode leaking into the
    // other shows up.
    for (const Case &c : {Case{"", false, false}, Case{"[set]\nBorderStyleNone=1\n", true, false},
                          Case{"[set]\nFormTransparent=1\n", false, true},
                          Case{"[set]\nBorderStyleNone=1\nFormTransparent=1\n", true, true}}) {
        SCOPED_TRACE(c.setIni.constData());
        MainWindow &w = start(c.setIni, "a\n");
        EXPECT_EQ(Drive::action(w, "borderless")->isChecked(), c.borderless);
        EXPECT_EQ(Drive::action(w, "transparent")->isChecked(), c.transparent);
        EXPECT_EQ(w.windowFlags().testFlag(Qt::FramelessWindowHint), c.borderless);
        EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(Drive::nameLabel(w)->autoFillBackground(), !c.transparent);
        EXPECT_EQ(antialiased(*Drive::nameLabel(w)), !c.transparent);
        EXPECT_EQ(antialiased(*Drive::countdownLabel(w)), !c.transparent);
        EXPECT_EQ(w.windowModes().shape().isEnabled(), c.transparent);
        w.show();
        EXPECT_EQ(w.mask().isEmpty(), !c.transparent) << "shaped when it appears";
        EXPECT_TRUE(Drive::action(w, "borderless")->isEnabled() && Drive::action(w, "transparent")->isEnabled());
    }
}

TEST_F(WindowModesTest, TransparencyOnAndOff)
{
    MainWindow &w = start("[set]\nformwidth=400\nformheight=120\n", "a\n");
    w.show();
    Drive::action(w, "transparent")->trigger();
    EXPECT_TRUE(Drive::action(w, "transparent")->isChecked());
    EXPECT_FALSE(Drive::nameLabel(w)->autoFillBackground());
    EXPECT_FALSE(antialiased(*Drive::nameLabel(w)));
    // Kept to compare with the mask after the font change.
    const QRegion ready = w.mask();
    EXPECT_FALSE(ready.contains(QPoint(2, 2))) << "the window's own colour is left out";
    EXPECT_TRUE(ready.intersects(QRect(w.rect().center() - QPoint(20, 20), QSize(40, 40)))) << "the name stays";

    // A font chosen later keeps the clean edges.
    Drive::nameLabel(w)->setFont(QFont("Serif", 30));
    // Checked before settle(), because the new font itself must lack smoothing, not only the next
    // painting.
    EXPECT_FALSE(antialiased(*Drive::nameLabel(w)));
    settle(w);
    EXPECT_NE(w.mask(), ready);
    // The second way to change the font, through the options, must keep smoothing off as well.
    w.optionsDialogContext().nameFont.setNameFontSize(40);
    EXPECT_FALSE(antialiased(*Drive::nameLabel(w)));

    Drive::action(w, "transparent")->trigger();
    EXPECT_FALSE(Drive::action(w, "transparent")->isChecked());
    EXPECT_TRUE(Drive::nameLabel(w)->autoFillBackground());
    EXPECT_TRUE(antialiased(*Drive::nameLabel(w)));
    EXPECT_TRUE(w.mask().isEmpty());
    // A repaint is what updates the shape while transparency is on, so one more is made to show
    // that it no longer does.
    settle(w);
    EXPECT_TRUE(w.mask().isEmpty()) << "no shape comes back after a repaint";
}

TEST_F(WindowModesTest, KeyColourIsTheWindowsBackgroundNow)
{
    MainWindow &w = start("[set]\nbackcolor=clNavy\n", "a\n");
    w.show();
    // What the settings dialog does while the window is opaque.
    QPalette navy = w.palette();
    // The palette changes after start-up and before transparency goes on. A key colour remembered
    // from start-up would leave the background in the shape.
    navy.setColor(QPalette::Window, QColor(0, 0, 128));
    w.setPalette(navy);
    Drive::action(w, "transparent")->trigger();
    // Checked first because an empty region contains no point, so the next check would pass with
    // no shape at all.
    EXPECT_FALSE(w.mask().isEmpty());
    EXPECT_FALSE(w.mask().contains(QPoint(2, 2))) << "navy is the key now, not maroon";
}

TEST_F(WindowModesTest, ShapeFollowsTheNameAndKeepsAPixelWhenNothingShows)
{
    // shunxu=1 calls in list order, so the three calls give "W", "WWWWW" and the blank entry.
    MainWindow &w = start("[set]\nFormTransparent=1\nshunxu=1\n", "W\nWWWWW\n\n");
    w.show();
    w.callName();
    settle(w);
    const int narrow = w.mask().boundingRect().width();
    w.callName();
    settle(w);
    // Five letters against one; the factor 3 leaves room for side bearings and rounding.
    EXPECT_GT(w.mask().boundingRect().width(), narrow * 3);

    // A blank entry paints nothing but the key colour; an empty mask would
    // mean an unshaped, wholly visible window.
    w.callName();
    EXPECT_EQ(Drive::nameText(w), "");
    settle(w);
    // The single pixel at the corner keeps the mask from being empty.
    EXPECT_EQ(w.mask(), QRegion(0, 0, 1, 1));
}

TEST_F(WindowModesTestOnLinux, BorderlessKeepsPlaceSizeAndVisibility)
{
    MainWindow &w = start("[set]\nformleft=50\nformtop=60\nformwidth=300\nformheight=100\nFormTransparent=1\n", "a\n");
    w.show();
    // The window starts with its frame, so the first trigger takes it off and the second brings it
    // back.
    for (const bool borderless : {true, false}) {
        Drive::action(w, "borderless")->trigger();
        EXPECT_EQ(Drive::action(w, "borderless")->isChecked(), borderless);
        EXPECT_EQ(w.windowFlags().testFlag(Qt::FramelessWindowHint), borderless);
        EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
        // Qt hides a visible widget when its window flags are set, so the switch has to show it
        // again.
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.pos(), QPoint(50, 60));
        EXPECT_EQ(w.size(), QSize(300, 100));
        EXPECT_FALSE(w.mask().isEmpty()) << "still transparent";
    }
}

TEST_F(WindowModesTest, ShutdownSavesBothModes)
{
    MainWindow &w = start("[set]\n", "a\n");
    Drive::action(w, "borderless")->trigger();
    Drive::action(w, "transparent")->trigger();
    w.quit();
    const QByteArray saved = dir.read("set.ini");
    // The leading line break makes sure that the first key begins a line; the text also fixes the
    // order of the two keys.
    EXPECT_TRUE(saved.contains("\nBorderStyleNone=1\nFormTransparent=1\n")) << saved.constData();
}

// Without a window manager to take the move over (the offscreen platform has
// none), the window follows the pointer by itself.
TEST_F(WindowModesTestOnLinux, DraggingTheNameMovesTheWindowItself)
{
    MainWindow &w = start("[set]\nformleft=100\nformtop=100\n", "a\n");
    w.show();
    const QPoint p = Drive::nameLabel(w)->rect().center();
    const QPoint start = Drive::nameLabel(w)->mapToGlobal(p);
    // The pointer's places on the screen, as the label sees them while the
    // window moves under it.
    const auto at = [&](QPoint distance) { return Drive::nameLabel(w)->mapFromGlobal(start + distance); };
    QTest::mousePress(Drive::nameLabel(w), Qt::LeftButton, {}, p);
    QTest::mouseMove(Drive::nameLabel(w), at({30, 0}));
    QTest::mouseMove(Drive::nameLabel(w), at({50, 20}));
    QTest::mouseRelease(Drive::nameLabel(w), Qt::LeftButton, {}, at({50, 20}));
    // From (100, 100), the steps (30, 0) and (20, 20) add up to (50, 20). Counting the second
    // distance in full would give (180, 120).
    EXPECT_EQ(w.pos(), QPoint(150, 120));
    // The release after a drag must not count as a click, which would have called "a".
    EXPECT_EQ(Drive::nameText(w), "ready");
    EXPECT_EQ(recorded.application->restoreCount, 0);

    // A plain click after the drag still calls a name, so no drag state is left over.
    QTest::mouseClick(Drive::nameLabel(w), Qt::LeftButton, {}, p);
    EXPECT_EQ(Drive::nameText(w), "a");
}

// Presses, moves and releases on the name label, in label coordinates.
struct Gesture
{
    const char *what;
    QList<QPoint> moves;
    bool abandoned; // the window manager took the press over after the first step
    int clicks;
    QList<QPoint> dragSteps; // from, to, from, to, ...
};

TEST(NameLabel, ClicksAndDragSteps)
{
    const QPoint p(100, 50);
    const QPoint g(20, 0); // past the drag distance
    // In "drag in two steps" the moves go to (120, 50) and (125, 57). The steps are (100, 50) to
    // (120, 50), then (120, 50) to (125, 57): each begins where the last ended. Dragging back to
    // the start gives no click although press and release share a point.
    const Gesture gestures[] = {
        {"click", {}, false, 1, {}},
        {"jitter below the drag distance", {p + QPoint(2, 1)}, false, 1, {}},
        {"drag in two steps", {p + g, p + g + QPoint(5, 7)}, false, 0, {p, p + g, p + g, p + g + QPoint(5, 7)}},
        {"drag back to the start", {p + g, p}, false, 0, {p, p + g, p + g, p}},
        {"move taken over", {p + g, p + g + g}, true, 0, {p, p + g}},
    };
    for (const Gesture &gesture : gestures) {
        SCOPED_TRACE(gesture.what);
        NameLabel label(QStringLiteral("ready"));
        label.resize(300, 100);
        label.show();
        QSignalSpy clicks(&label, &NameLabel::clicked);
        QList<QPoint> steps;
        QObject::connect(&label, &NameLabel::dragRequested, [&](const QPoint &from, const QPoint &to) {
            // The signal carries screen positions; they are mapped back so that they compare with
            // the table wherever the label is placed.
            steps << label.mapFromGlobal(from) << label.mapFromGlobal(to);
            // Called from inside the signal, as the press is still being handled. The later move
            // must then give no step and the release no click.
            if (gesture.abandoned)
                label.abandonPress();
        });
        QTest::mousePress(&label, Qt::LeftButton, {}, p);
        QPoint last = p;
        for (const QPoint &move : gesture.moves)
            QTest::mouseMove(&label, last = move);
        QTest::mouseRelease(&label, Qt::LeftButton, {}, last);
        EXPECT_EQ(clicks.count(), gesture.clicks);
        EXPECT_EQ(steps, gesture.dragSteps);
    }
}

TEST(NameLabel, OtherButtonsNeitherClickNorDrag)
{
    NameLabel label(QStringLiteral("ready"));
    label.resize(300, 100);
    label.show();
    QSignalSpy clicks(&label, &NameLabel::clicked);
    QSignalSpy drags(&label, &NameLabel::dragRequested);
    QTest::mousePress(&label, Qt::RightButton, {}, QPoint(10, 10));
    // 50 pixels is well past the 20 that start a drag with the left button, so the distance is not
    // what prevents one here.
    QTest::mouseMove(&label, QPoint(60, 10));
    QTest::mouseRelease(&label, Qt::RightButton, {}, QPoint(60, 10));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(drags.count(), 0);
}

} // namespace
