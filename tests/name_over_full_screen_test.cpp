/*
 * Covers the extra window that repeats the name area over another program's full-screen window. A
 * test sets the rectangle in recorded.fullScreenFront, makes the main window show something, and
 * looks the extra window up among the application's top-level widgets. It is compared with the
 * main window by picture, mask and place, and clicks, drags and right clicks on it have to act on
 * the main window. Time comes from the manual clock, so the periodic check for the full-screen
 * window runs when a test advances it.
 */
#include "app/name_over_full_screen.h"
#include "support/main_window_fixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>

namespace {

// A slide show in front: a full-screen window of another program covers the
// main window, wherever it is.
constexpr QRect kSlides(0, 0, 1280, 800);

// The window over the full-screen one; none when it was never needed.
QWidget *mirror()
{
    // What is still queued runs first, so the caller sees the state after it.
    QCoreApplication::processEvents();
    // The list holds hidden windows too, so a result says that the window exists, not that it
    // shows; callers ask isVisible() themselves.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("nameOverFullScreen"))
            return widget;
    }
    return nullptr;
}

class NameOverFullScreenTest : public MainWindowTest
{
protected:
    // The default settings ask for list order, so the first call gives 甲 and the second 乙, which
    // the tests count on.
    MainWindow &startShown(const QByteArray &setIni = "[set]\nshunxu=1\n")
    {
        MainWindow &w = start(setIni, "甲\n乙\n丙\n丁\n戊\n");
        // A known place whose corner lies inside kSlides and outside the projector rectangles used
        // further down.
        w.move(100, 100);
        w.show();
        // Before it is exposed the window may not have been painted, and comparing its picture
        // would prove nothing.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        return w;
    }

    // It shows what the main window shows, in its shape, where it is, and
    // takes no keyboard focus.
    void expectMirrored(MainWindow &w)
    {
        QWidget *over = mirror();
        // A failed ASSERT leaves this helper and not the test that called it.
        ASSERT_NE(over, nullptr);
        // Each catches up with what was painted within a turn or two of the
        // event loop.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            // The three are waited for in one condition, since having one of them right at some
            // moment says nothing about the others at that moment.
            return over->isVisible() && over->mask() == w.mask() && over->grab().toImage() == w.grab().toImage();
        }));
        // The area inside the frame is meant: mapToGlobal gives its corner, while pos() would give
        // the corner of the frame.
        EXPECT_EQ(over->geometry(), QRect(w.mapToGlobal(QPoint(0, 0)), w.size()));
        EXPECT_EQ(over->windowType(), Qt::ToolTip) << "not stacked by the window manager";
        // The flag keeps the window from taking the focus later, the attribute keeps show() from
        // activating it, so the keyboard stays with the slide show.
        EXPECT_TRUE(over->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        EXPECT_TRUE(over->testAttribute(Qt::WA_ShowWithoutActivating));
    }
};

// One thing the main window can be showing: the settings to start with and the steps that lead
// there.
struct Moment
{
    const char *name;
    QByteArray setIni;
    // Besides its steps, each act sets the full-screen rectangle and checks that the intended
    // picture was reached, so the comparison afterwards cannot pass on a different one.
    std::function<void(MainWindow &, RecordingServices &, ManualClock &)> act;
};

class NameOverFullScreenMoments : public NameOverFullScreenTest, public ::testing::WithParamInterface<Moment>
{
};

} // namespace

TEST_P(NameOverFullScreenMoments, MirrorsTheNameArea)
{
    MainWindow &w = startShown(GetParam().setIni);
    GetParam().act(w, recorded, clock);
    expectMirrored(w);
}

// The name of a Moment ends the test's name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(NameOverFullScreen, NameOverFullScreenMoments,
                         ::testing::Values(Moment{"Call", "[set]\nshunxu=1\nlabelfontcolor=clRed\nbackcolor=clNavy\n",
                                                  [](MainWindow &w, RecordingServices &r, ManualClock &) {
                                                      r.fullScreenFront->fullScreen = kSlides;
                                                      w.callName();
                                                      EXPECT_EQ(WindowDriver::nameText(w), "甲");
                                                  }},
                                           Moment{"PickOfFour", "[set]\nshunxu=1\npickcount=4\n",
                                                  [](MainWindow &w, RecordingServices &r, ManualClock &) {
                                                      r.fullScreenFront->fullScreen = kSlides;
                                                      w.pickAgain();
                                                      EXPECT_EQ(WindowDriver::nameText(w).split('\n').size(), 4);
                                                  }},
                                           Moment{"Flash", "[set]\nshunxu=1\ncanrun=1\n",
                                                  [](MainWindow &w, RecordingServices &r, ManualClock &clock) {
                                                      r.fullScreenFront->fullScreen = kSlides;
                                                      w.callName();
                                                      // One interval into the flash the names are still
                                                      // changing, so the copy is compared in the middle of
                                                      // it.
                                                      clock.advance(rollcall::RollCall::kFlashIntervalMs);
                                                      EXPECT_TRUE(w.rollCall().isFlashing());
                                                  }},
                                           Moment{"CountdownsLastSeconds", "[set]\nshunxu=1\n",
                                                  [](MainWindow &w, RecordingServices &r, ManualClock &clock) {
                                                      w.startOrExtendCountdown();
                                                      EXPECT_EQ(mirror(), nullptr) << "no slide show yet";
                                                      // The slide show comes after the countdown has
                                                      // started, so the extra window has to come from the
                                                      // running countdown and not from the command.
                                                      r.fullScreenFront->fullScreen = kSlides;
                                                      // The countdown is counted in ticks, so kMinute - 3
                                                      // of them leave 3 on the label.
                                                      clock.advance((countdown::Countdown::kMinute - 3) *
                                                                    countdown::Countdown::kTickMs);
                                                      EXPECT_EQ(WindowDriver::countdownLabel(w)->text(), "3");
                                                  }},
                                           Moment{"TransparentCall", "[set]\nshunxu=1\nFormTransparent=1\n",
                                                  [](MainWindow &w, RecordingServices &r, ManualClock &) {
                                                      r.fullScreenFront->fullScreen = kSlides;
                                                      w.callName();
                                                      QCoreApplication::processEvents();
                                                      // An empty mask means an uncut window; with one on
                                                      // both sides the comparison of masks would show
                                                      // nothing.
                                                      EXPECT_FALSE(w.mask().isEmpty()) << "cut to the name";
                                                  }}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(NameOverFullScreenTest, NoFullScreenWindowNoExtraWindow)
{
    MainWindow &w = startShown();
    w.callName();
    w.startOrExtendCountdown();
    // The count shows that the window did ask and was told of no full-screen window, so the
    // missing extra window is a decision.
    EXPECT_EQ(recorded.fullScreenFront->asked, 2) << "asked at the call and the countdown command";
    EXPECT_EQ(mirror(), nullptr);
}

TEST_F(NameOverFullScreenTest, AClickOnItCallsTheNextName)
{
    MainWindow &w = startShown();
    recorded.fullScreenFront->fullScreen = kSlides;
    w.callName();
    QWidget *over = mirror();
    ASSERT_NE(over, nullptr);
    // The click goes to the extra window. List order makes the next name 乙, so a click counted
    // twice would show 丙.
    QTest::mouseClick(over, Qt::LeftButton, {}, over->rect().center());
    EXPECT_EQ(Drive::nameText(w), "乙");
    expectMirrored(w);
}

TEST_F(NameOverFullScreenTest, GoesWhenTheMainWindowStopsShowingTheName)
{
    const struct
    {
        const char *what;
        std::function<void(MainWindow &)> act;
    } cases[] = {
        {"a call with the slide show gone",
         [this](MainWindow &w) {
             recorded.fullScreenFront->fullScreen.reset();
             // The clock stands still here, so the call itself has to notice that the slide show
             // is gone, not the periodic check.
             w.callName();
         }},
        {"minimised", [](MainWindow &w) { w.setWindowState(Qt::WindowMinimized); }},
        {"hidden", [](MainWindow &w) { w.hide(); }},
    };
    for (const auto &c : cases) {
        MainWindow &w = startShown();
        recorded.fullScreenFront->fullScreen = kSlides;
        w.callName();
        // Without this, a window that had never come would pass as one that went.
        ASSERT_TRUE(mirror() && mirror()->isVisible()) << c.what;
        c.act(w);
        // The extra window is expected to be hidden, not deleted: mirror() has to find it here as
        // well.
        EXPECT_FALSE(mirror()->isVisible()) << c.what;
        // The old main window goes before the next one starts, since mirror() takes the first
        // widget of that name it meets.
        window.reset();
    }
}

TEST_F(NameOverFullScreenTest, ShowsOnTheFullScreenWindowsScreen)
{
    MainWindow &w = startShown();
    const QRect projector(1280, 0, 1024, 768);
    recorded.fullScreenFront->fullScreen = projector;
    w.callName();
    QWidget *over = mirror();
    ASSERT_NE(over, nullptr);
    // The main window stands at x = 100 and the projector begins at x = 1280, so the copy cannot
    // simply lie over the main window here; it moves and keeps its size.
    EXPECT_TRUE(projector.contains(over->geometry()));
    EXPECT_EQ(over->size(), w.size());
}

TEST_F(NameOverFullScreenTest, GoesAtTheNextCheckOnceNoFullScreenWindowCoversTheWindow)
{
    MainWindow &w = startShown();
    recorded.fullScreenFront->fullScreen = kSlides;
    w.callName();
    ASSERT_TRUE(mirror() && mirror()->isVisible());
    clock.advance(NameOverFullScreen::kCheckMs);
    EXPECT_TRUE(mirror()->isVisible()) << "the slide show is still there";

    recorded.fullScreenFront->fullScreen.reset();
    // The first check came at kCheckMs with the slides still there. One millisecond short of the
    // second nothing may change, and the next millisecond brings that check.
    clock.advance(NameOverFullScreen::kCheckMs - 1);
    EXPECT_TRUE(mirror()->isVisible());
    clock.advance(1);
    EXPECT_FALSE(mirror()->isVisible());
    EXPECT_LE(NameOverFullScreen::kCheckMs, 1000) << "gone within a second";
}

TEST_F(NameOverFullScreenTest, MovesOntoTheFullScreenWindowWhereItIsNow)
{
    MainWindow &w = startShown();
    recorded.fullScreenFront->fullScreen = kSlides;
    w.callName();
    const QRect projector(1280, 0, 1024, 768);
    // No call follows the change of rectangle, so the periodic check alone has to pick it up.
    recorded.fullScreenFront->fullScreen = projector;
    clock.advance(NameOverFullScreen::kCheckMs);
    EXPECT_TRUE(projector.contains(mirror()->geometry()));
}

TEST_F(NameOverFullScreenTest, FollowsTheMainWindow)
{
    MainWindow &w = startShown();
    recorded.fullScreenFront->fullScreen = kSlides;
    w.callName();
    w.move(300, 240);
    // The move reaches the extra window through events, so its place is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return mirror()->pos() == w.mapToGlobal(QPoint(0, 0)); }));
    expectMirrored(w);
}

TEST_F(NameOverFullScreenTest, ADragOnItMovesTheMainWindowWithoutACall)
{
    MainWindow &w = startShown();
    recorded.fullScreenFront->fullScreen = kSlides;
    w.callName();
    QWidget *over = mirror();
    const QPoint before = w.pos();
    // Where the pointer is on the screen, as the window under it moves.
    const QPoint press = over->mapToGlobal(over->rect().center());
    QTest::mousePress(over, Qt::LeftButton, {}, over->mapFromGlobal(press));
    // Two moves, to (30, 0) and then (40, 25) from the press. The window has to end 40, 25 from
    // where it was; adding both offsets up would give 70, 25.
    QTest::mouseMove(over, over->mapFromGlobal(press + QPoint(30, 0)));
    QTest::mouseMove(over, over->mapFromGlobal(press + QPoint(40, 25)));
    QTest::mouseRelease(over, Qt::LeftButton, {}, over->mapFromGlobal(press + QPoint(40, 25)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.pos() == before + QPoint(40, 25); }))
        << w.pos().x() << "," << w.pos().y();
    EXPECT_EQ(Drive::nameText(w), "甲") << "no call";
    // The copy has to come along with the main window it has just moved.
    EXPECT_TRUE(QTest::qWaitFor([&] { return over->pos() == w.mapToGlobal(QPoint(0, 0)); }));
}

TEST_F(NameOverFullScreenTest, ARightClickOnItOpensTheMenu)
{
    MainWindow &w = startShown();
    recorded.fullScreenFront->fullScreen = kSlides;
    w.callName();
    QWidget *over = mirror();
    // What Qt makes of a right click.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, over->rect().center(),
                                 over->mapToGlobal(over->rect().center()));
    QCoreApplication::sendEvent(over, &rightClick);
    // The menu belongs to the main window, so it is looked for there and not under the extra
    // window.
    auto *menu = w.findChild<QWidget *>(QStringLiteral("menu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
    EXPECT_EQ(Drive::nameText(w), "甲") << "no call";
    // An open popup takes mouse and keyboard input, so it is closed before the fixture clears up.
    menu->hide();
}
