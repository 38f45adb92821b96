#include "shell/name_label.h"
#include "shell/window_modes.h"
#include "support/main_window_fixture.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

namespace {

bool antialiased(const QWidget &widget)
{
    return !(widget.font().styleStrategy() & QFont::NoAntialias);
}

// Lets the shape catch up with what was painted.
void settle(QWidget &window)
{
    window.repaint();
    QCoreApplication::processEvents();
}

TEST_F(MainWindowTest, ModesFromTheSettingsFileAtStartUp)
{
    struct Case {
        QByteArray setIni;
        bool borderless;
        bool transparent;
    };
    for (const Case &c : {Case{"", false, false}, Case{"[set]\nBorderStyleNone=1\n", true, false},
                          Case{"[set]\nFormTransparent=1\n", false, true},
                          Case{"[set]\nBorderStyleNone=1\nFormTransparent=1\n", true, true}}) {
        SCOPED_TRACE(c.setIni.constData());
        TFrmMain &w = start(c.setIni, "a\n");
        EXPECT_EQ(w.N5->isChecked(), c.borderless);
        EXPECT_EQ(w.N7->isChecked(), c.transparent);
        EXPECT_EQ(w.windowFlags().testFlag(Qt::FramelessWindowHint), c.borderless);
        EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(w.Label_tm->autoFillBackground(), !c.transparent);
        EXPECT_EQ(antialiased(*w.Label_tm), !c.transparent);
        EXPECT_EQ(antialiased(*w.Label_sdtime), !c.transparent);
        EXPECT_EQ(w.windowModes().shape().isEnabled(), c.transparent);
        w.show();
        EXPECT_EQ(w.mask().isEmpty(), !c.transparent) << "shaped when it appears";
        EXPECT_TRUE(w.N5->isEnabled() && w.N7->isEnabled());
    }
}

TEST_F(MainWindowTest, TransparencyOnAndOff)
{
    TFrmMain &w = start("[set]\nformwidth=400\nformheight=120\n", "a\n");
    w.show();
    w.N7->trigger();
    EXPECT_TRUE(w.N7->isChecked());
    EXPECT_FALSE(w.Label_tm->autoFillBackground());
    EXPECT_FALSE(antialiased(*w.Label_tm));
    const QRegion ready = w.mask();
    EXPECT_FALSE(ready.contains(QPoint(2, 2))) << "the window's own colour is left out";
    EXPECT_TRUE(ready.intersects(QRect(w.rect().center() - QPoint(20, 20), QSize(40, 40)))) << "the name stays";

    // A font chosen later keeps the clean edges.
    w.Label_tm->setFont(QFont("Serif", 30));
    EXPECT_FALSE(antialiased(*w.Label_tm));
    settle(w);
    EXPECT_NE(w.mask(), ready);
    w.setNameFontSize(40);
    EXPECT_FALSE(antialiased(*w.Label_tm));

    w.N7->trigger();
    EXPECT_FALSE(w.N7->isChecked());
    EXPECT_TRUE(w.Label_tm->autoFillBackground());
    EXPECT_TRUE(antialiased(*w.Label_tm));
    EXPECT_TRUE(w.mask().isEmpty());
    settle(w);
    EXPECT_TRUE(w.mask().isEmpty()) << "no shape comes back after a repaint";
}

TEST_F(MainWindowTest, KeyColourIsTheWindowsBackgroundNow)
{
    TFrmMain &w = start("[set]\nbackcolor=clNavy\n", "a\n");
    w.show();
    // What the settings dialog does while the window is opaque.
    QPalette navy = w.palette();
    navy.setColor(QPalette::Window, QColor(0, 0, 128));
    w.setPalette(navy);
    w.N7->trigger();
    EXPECT_FALSE(w.mask().isEmpty());
    EXPECT_FALSE(w.mask().contains(QPoint(2, 2))) << "navy is the key now, not maroon";
}

TEST_F(MainWindowTest, ShapeFollowsTheNameAndKeepsAPixelWhenNothingShows)
{
    TFrmMain &w = start("[set]\nFormTransparent=1\nshunxu=1\n", "W\nWWWWW\n\n");
    w.show();
    w.N11Click();
    settle(w);
    const int narrow = w.mask().boundingRect().width();
    w.N11Click();
    settle(w);
    EXPECT_GT(w.mask().boundingRect().width(), narrow * 3);

    // A blank entry paints nothing but the key colour; an empty mask would
    // mean an unshaped, wholly visible window.
    w.N11Click();
    EXPECT_EQ(w.Label_tm->text(), "");
    settle(w);
    EXPECT_EQ(w.mask(), QRegion(0, 0, 1, 1));
}

TEST_F(MainWindowTest, BorderlessKeepsPlaceSizeAndVisibility)
{
    TFrmMain &w = start("[set]\nformleft=50\nformtop=60\nformwidth=300\nformheight=100\nFormTransparent=1\n", "a\n");
    w.show();
    for (const bool borderless : {true, false}) {
        w.N5->trigger();
        EXPECT_EQ(w.N5->isChecked(), borderless);
        EXPECT_EQ(w.windowFlags().testFlag(Qt::FramelessWindowHint), borderless);
        EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.pos(), QPoint(50, 60));
        EXPECT_EQ(w.size(), QSize(300, 100));
        EXPECT_FALSE(w.mask().isEmpty()) << "still transparent";
    }
}

TEST_F(MainWindowTest, ShutdownSavesBothModes)
{
    TFrmMain &w = start("[set]\n", "a\n");
    w.N5->trigger();
    w.N7->trigger();
    w.N4Click();
    const QByteArray saved = dir.read("set.ini");
    EXPECT_TRUE(saved.contains("\nBorderStyleNone=1\nFormTransparent=1\n")) << saved.constData();
}

// Without a window manager to take the move over (the offscreen platform has
// none), the window follows the pointer by itself.
TEST_F(MainWindowTest, DraggingTheNameMovesTheWindowItself)
{
    TFrmMain &w = start("[set]\nformleft=100\nformtop=100\n", "a\n");
    w.show();
    const QPoint p = w.Label_tm->rect().center();
    const QPoint start = w.Label_tm->mapToGlobal(p);
    // The pointer's places on the screen, as the label sees them while the
    // window moves under it.
    const auto at = [&](QPoint distance) { return w.Label_tm->mapFromGlobal(start + distance); };
    QTest::mousePress(w.Label_tm, Qt::LeftButton, {}, p);
    QTest::mouseMove(w.Label_tm, at({30, 0}));
    QTest::mouseMove(w.Label_tm, at({50, 20}));
    QTest::mouseRelease(w.Label_tm, Qt::LeftButton, {}, at({50, 20}));
    EXPECT_EQ(w.pos(), QPoint(150, 120));
    EXPECT_EQ(w.Label_tm->text(), "ready");
    EXPECT_EQ(recorded.application->restoreCount, 0);

    QTest::mouseClick(w.Label_tm, Qt::LeftButton, {}, p);
    EXPECT_EQ(w.Label_tm->text(), "a");
}

// Presses, moves and releases on the name label, in label coordinates.
struct Gesture {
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
            steps << label.mapFromGlobal(from) << label.mapFromGlobal(to);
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
    QTest::mouseMove(&label, QPoint(60, 10));
    QTest::mouseRelease(&label, Qt::RightButton, {}, QPoint(60, 10));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(drags.count(), 0);
}

} // namespace
