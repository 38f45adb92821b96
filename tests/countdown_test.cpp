/*
 * Tests the countdown first alone and then inside the main window. The first fixture gives it
 * callbacks that write into a list, so the order of its requests can be compared. The second works
 * through MainWindow and reads labels, fonts and the recorded restores, minimises and sounds. Time
 * comes from a manual clock, so a test moves it or delivers ticks itself and can check the last
 * millisecond before an event. In both, a command adds sixty seconds, each tick takes one away,
 * and the countdown ends at zero or is cancelled.
 */
#include "support/main_window_fixture.h"
#include "support/modal_dialog.h"

#include "app/name_label.h"

#include <QAction>

#include <utility>

namespace {

// The countdown alone, with a host that records what it is asked to show
// and do, in order.
class CountdownPartTest : public ::testing::Test
{
protected:
    // This and the next members are declared before the countdown that is built from them, so they
    // exist first and are destroyed last. The options are read live: a test changes them after
    // construction and the countdown follows.
    Options options;
    ManualClock clock;
    RecordingApplicationWindow application;
    RecordingSound sound;
    QStringList asked;
    // Designated initialisers must keep the order in which the fields are declared. Each callback
    // only adds a word to the list, so nothing here changes the countdown while it is calling out.
    countdown::Countdown countdown{{
        .options = options,
        .clock = clock,
        .application = application,
        .sound = sound,
        .showSeconds = [this](int secondsLeft) { asked.append(QString::number(secondsLeft)); },
        .hideSeconds = [this] { asked.append("hide"); },
        .clearName = [this] { asked.append("clear"); },
        .showReady = [this] { asked.append("ready"); },
        .bringUp = [this] { asked.append("up"); },
        .commandGiven = [this] { asked.append("command"); },
    }};

    // Returns the list and empties it, so that each expectation sees just what was asked since the
    // previous one.
    QStringList takeAsked() { return std::exchange(asked, {}); }
};

} // namespace

TEST_F(CountdownPartTest, AStartShowsTheFirstMinuteAndAFurtherCommandShowsItAtTheNextTick)
{
    countdown.startOrExtend();
    EXPECT_EQ(takeAsked(), (QStringList{"60", "clear", "up", "command"}));
    // Adds a minute without a showSeconds call, so no number is in the list below. The count is
    // now 120, and the tick takes it to 119, the next number shown.
    countdown.startOrExtend();
    EXPECT_EQ(takeAsked(), (QStringList{"clear", "up", "command"}));
    countdown.tick();
    EXPECT_EQ(takeAsked(), QStringList{"119"});
    EXPECT_TRUE(countdown.isRunning());
}

TEST_F(CountdownPartTest, TheLastSecondsComeUpAndTheEndSaysReady)
{
    options.countdownEndSound = true;
    countdown.startOrExtend();
    // Ticks from 60 down to 4, the last value that does not bring the window up. What was asked on
    // the way is thrown away below.
    while (countdown.secondsLeft() > 4)
        countdown.tick();
    takeAsked();
    for (int tick = 0; tick < 3; ++tick)
        countdown.tick();
    EXPECT_EQ(takeAsked(), (QStringList{"3", "up", "2", "up", "1", "up"}));
    EXPECT_EQ(sound.countdownEnds, 0);
    countdown.tick();
    // Zero is still shown and brought up before the seconds are hidden and ready appears. The
    // sound belongs to this tick too, as the count was 0 just before it.
    EXPECT_EQ(takeAsked(), (QStringList{"0", "up", "hide", "ready"}));
    EXPECT_EQ(sound.countdownEnds, 1);
    EXPECT_FALSE(countdown.isRunning());
    EXPECT_EQ(application.minimizeCount, 0);
}

TEST_F(CountdownPartTest, CancelHidesTheSecondsAndLeavesTheName)
{
    countdown.startOrExtend();
    takeAsked();
    countdown.cancel();
    // Cancel asks for nothing but hiding the seconds. What the name then shows is up to the
    // caller: in the window tests below a roll call puts a name there, and opening a dialog puts
    // "ready".
    EXPECT_EQ(takeAsked(), QStringList{"hide"});
    EXPECT_FALSE(countdown.isRunning());
    EXPECT_EQ(countdown.secondsLeft(), 0);
    EXPECT_EQ(sound.countdownEnds, 0);
}

namespace {

class CountdownTest : public MainWindowTest
{
protected:
    // Two names are enough here, and in list order the first call gives 甲. This has to run before
    // the helpers below, which go through the window it starts.
    MainWindow &startWith(const QByteArray &setIni) { return start(setIni, "甲\n乙\n"); }

    // Runs the countdown's ticks until `secs` seconds are left.
    void tickDownTo(int secs)
    {
        // Ends only because each tick lowers the count, so the countdown must be running. When it
        // is already at or below the target, nothing happens.
        while (window->countdown().secondsLeft() > secs)
            countdownTick();
    }

    // Asks for three things together: no ticking, no seconds left and no label. isVisibleTo looks
    // at the label's own state relative to the window, so the answer does not depend on whether
    // the window itself is on screen.
    bool idle() const
    {
        const MainWindow &w = *window;
        return !w.countdown().isRunning() && w.countdown().secondsLeft() == 0 &&
               !Drive::countdownLabel(w)->isVisibleTo(&w);
    }
};

} // namespace

TEST_F(CountdownTest, MenuCommandStartsOneMinute)
{
    MainWindow &w = startWith("[set]\nlabelfontname=Serif\nlabelfontcolor=clRed\n");
    ASSERT_TRUE(idle());
    ASSERT_TRUE(Drive::action(w, "countdown")->isEnabled());
    Drive::action(w, "countdown")->trigger();

    EXPECT_EQ(w.countdown().secondsLeft(), 60);
    EXPECT_TRUE(w.countdown().isRunning());
    EXPECT_TRUE(Drive::countdownLabel(w)->isVisibleTo(&w));
    EXPECT_EQ(Drive::countdownLabel(w)->text(), "60");
    // The label sits at a fixed place in the window's corner, whatever its font.
    EXPECT_EQ(Drive::countdownLabel(w)->pos(), QPoint(8, 8));
    EXPECT_EQ(Drive::nameText(w), "");
    EXPECT_EQ(recorded.application->restoreCount, 1);

    // The name's face, style and colour, 20 points smaller.
    const QFont font = Drive::countdownLabel(w)->font();
    EXPECT_EQ(font.family(), "Serif");
    EXPECT_TRUE(font.bold());
    // labelfontsize is not set above, so this also pins the default name size: 60 - 20 = 40.
    EXPECT_EQ(font.pointSize(), 40);
    EXPECT_EQ(Drive::countdownLabel(w)->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    // A second later the next second shows.
    clock.advance(999);
    // Still 60 at 999 ms; the tick falls exactly on the 1000th.
    EXPECT_EQ(Drive::countdownLabel(w)->text(), "60");
    clock.advance(1);
    EXPECT_EQ(Drive::countdownLabel(w)->text(), "59");
    clock.advance(AutoMinimize::kAfterCountdownCommandMs);
    EXPECT_EQ(recorded.application->minimizeCount, 0) << "no automatic minimise asked for";
}

TEST_F(CountdownTest, EachFurtherCommandAddsAMinute)
{
    MainWindow &w = startWith("");
    for (int i = 0; i < 3; ++i)
        w.startOrExtendCountdown();
    // Three commands give 3 * 60 = 180, and each restores the window, including those that only
    // extend. The first tick afterwards shows 179, so 180 itself does not appear.
    EXPECT_EQ(w.countdown().secondsLeft(), 180);
    EXPECT_EQ(Drive::countdownLabel(w)->text(), "60") << "the new value shows at the next tick";
    EXPECT_EQ(recorded.application->restoreCount, 3);

    countdownTick();
    EXPECT_EQ(Drive::countdownLabel(w)->text(), "179");
    EXPECT_EQ(Drive::nameText(w), "");
}

TEST_F(CountdownTest, WindowComesBackForTheLastThreeSecondsAndTheEnd)
{
    MainWindow &w = startWith("");
    w.startOrExtendCountdown();
    tickDownTo(5);
    struct Tick
    {
        int secsLeft;
        bool restores;
    };
    for (const Tick tick : {Tick{4, false}, Tick{3, true}, Tick{2, true}, Tick{1, true}, Tick{0, true}}) {
        // Starting the countdown has already restored the window once, so each tick is judged by
        // the difference it makes and not by the total.
        const int before = recorded.application->restoreCount;
        countdownTick();
        EXPECT_EQ(w.countdown().secondsLeft(), tick.secsLeft);
        EXPECT_EQ(recorded.application->restoreCount - before, tick.restores ? 1 : 0) << tick.secsLeft << " left";
    }
}

TEST_F(CountdownTest, TickThatReachesZeroEndsIt)
{
    MainWindow &w = startWith("");
    w.startOrExtendCountdown();
    tickDownTo(1);
    EXPECT_EQ(Drive::countdownLabel(w)->text(), "1");
    EXPECT_TRUE(Drive::countdownLabel(w)->isVisibleTo(&w));

    countdownTick();
    EXPECT_TRUE(idle());
    // The settings are empty, so the sound counted next is on by default and the window is not
    // minimised.
    EXPECT_EQ(Drive::nameText(w), "ready");
    EXPECT_EQ(recorded.sound->countdownEnds, 1);
    EXPECT_EQ(recorded.application->minimizeCount, 0);
    // Nothing is left ticking.
    EXPECT_FALSE(w.rollCall().isFlashing() || w.countdown().isRunning());
    const int restores = recorded.application->restoreCount;
    // An hour would bring thousands of ticks if a timer were still running, and each would change
    // a count or the name compared below.
    clock.advance(3600 * 1000);
    EXPECT_EQ(Drive::nameText(w), "ready");
    EXPECT_EQ(recorded.sound->countdownEnds, 1);
    EXPECT_EQ(recorded.application->restoreCount, restores);
    EXPECT_EQ(recorded.application->minimizeCount, 0);
}

namespace {

struct EndCase
{
    const char *setIni;
    int sounds;
    bool minimisedAfterwards;

    // GoogleTest finds this through the argument's type and uses it to print the parameter.
    // Without it a failure would show the raw bytes of the struct.
    friend void PrintTo(const EndCase &c, std::ostream *os) { *os << '"' << c.setIni << '"'; }
};

// Takes WithParamInterface and not TestWithParam, because CountdownTest already brings in
// testing::Test and a second copy of that base would be ambiguous.
class CountdownEndTest : public CountdownTest, public ::testing::WithParamInterface<EndCase>
{
};

} // namespace

TEST_P(CountdownEndTest, SoundAndMinimiseFollowTheOptions)
{
    MainWindow &w = startWith(GetParam().setIni);
    w.startOrExtendCountdown();
    tickDownTo(1);
    const int restores = recorded.application->restoreCount;
    countdownTick();
    EXPECT_EQ(Drive::nameText(w), "ready");
    EXPECT_EQ(recorded.sound->countdownEnds, GetParam().sounds);
    // The restore is expected in all four cases, also where the window ends up minimised. Both
    // happen within the one tick, so only the count can show that it came up.
    EXPECT_EQ(recorded.application->restoreCount, restores + 1);
    EXPECT_EQ(recorded.application->minimized, GetParam().minimisedAfterwards) << "restored, then minimised at once";
}

// The four combinations of the two switches. A key left out means sound on and automatic minimise
// off, so "" expects one sound and a window left up.
INSTANTIATE_TEST_SUITE_P(Options, CountdownEndTest,
                         ::testing::Values(EndCase{"", 1, false}, EndCase{"[set]\ncanplaywav=0\n", 0, false},
                                           EndCase{"[set]\ncanautomin=1\n", 1, true},
                                           EndCase{"[set]\ncanautomin=1\ncanplaywav=0\n", 0, true}));

namespace {

struct FontCase
{
    int nameSize; // labelfontsize: points, or pixels when negative
    int countdownSize; // points; 0 is the platform's default size

    friend void PrintTo(const FontCase &c, std::ostream *os) { *os << c.nameSize << " -> " << c.countdownSize; }
};

class CountdownFontTest : public CountdownTest, public ::testing::WithParamInterface<FontCase>
{
};

} // namespace

TEST_P(CountdownFontTest, TwentyPointsSmallerAndTenWhenThatIsBelowZero)
{
    MainWindow &w = startWith("[set]\nlabelfontsize=" + QByteArray::number(GetParam().nameSize) + "\n");
    w.startOrExtendCountdown();
    // A zero in the table stands for the size of a default QFont, which depends on the platform
    // and cannot be written as a constant. The comparison uses pointSizeF because that size may be
    // fractional.
    const qreal expected = GetParam().countdownSize ? GetParam().countdownSize : QFont().pointSizeF();
    EXPECT_EQ(Drive::countdownLabel(w)->font().pointSizeF(), expected);
}

// The edges lie around 20: 21 - 20 = 1 is used as it is, 20 - 20 = 0 gives the platform's size,
// and 19 - 20 = -1 is below zero and becomes 10. A pixel size such as -30 is negative from the
// start and also ends at 10.
INSTANTIATE_TEST_SUITE_P(Sizes, CountdownFontTest,
                         ::testing::Values(FontCase{60, 40}, FontCase{21, 1}, FontCase{20, 0}, FontCase{19, 10},
                                           FontCase{12, 10}, FontCase{0, 10}, FontCase{-30, 10}));

TEST_F(CountdownTest, CommandWithAutomaticMinimiseArmsTimer1AtTwoSeconds)
{
    MainWindow &w = startWith("[set]\nshunxu=1\ncanautomin=1\nmintime=5\n");
    // A reference, so each check below reads the current count without fetching it again.
    const int &minimised = recorded.application->minimizeCount;
    w.startOrExtendCountdown();
    clock.advance(1999);
    EXPECT_EQ(minimised, 0);
    clock.advance(1);
    EXPECT_EQ(minimised, 1) << "two seconds after the command";

    // A name called before the command's delay ends gets its own five
    // seconds, not what is left of the command's two.
    w.startOrExtendCountdown();
    clock.advance(1000);
    // One second of the command's delay is left here. If the call did not replace it, the window
    // would be minimised within the next 4999 ms and the count would reach 2 too early.
    w.callName();
    EXPECT_EQ(Drive::nameText(w), "甲");
    clock.advance(4999);
    EXPECT_EQ(minimised, 1);
    clock.advance(1);
    EXPECT_EQ(minimised, 2);
    // The delay fires once and is not repeated. The call has also cancelled the countdown, so no
    // end follows that would minimise the window again.
    clock.advance(3600 * 1000);
    EXPECT_EQ(minimised, 2);
}

TEST_F(CountdownTest, ADialogClosedAfterTheCommandGivesBackTheFullDelay)
{
    MainWindow &w = startWith("[set]\ncanautomin=1\nmintime=5\n");
    w.startOrExtendCountdown();
    // The clock moves one second while the dialog is open, less than the command's two. After
    // closing, the window waits the full mintime of 5000 ms; the second left over from the command
    // would have minimised it during the 4999 ms that follow.
    ASSERT_TRUE(whileDialogOpen(*Drive::action(w, "history"), [this] { clock.advance(1000); }));
    clock.advance(4999);
    EXPECT_EQ(recorded.application->minimizeCount, 0);
    clock.advance(1);
    EXPECT_EQ(recorded.application->minimizeCount, 1);
}

TEST_F(CountdownTest, ZeroMinimiseDelayStillMinimisesOnceAfterTheCommand)
{
    MainWindow &w = startWith("[set]\ncanautomin=1\nmintime=0\n");
    const int &minimised = recorded.application->minimizeCount;
    // Shows that mintime=0 does not minimise an idle window at once. The command then uses its own
    // two seconds, which do not come from mintime.
    clock.advance(10000);
    ASSERT_EQ(minimised, 0);
    w.startOrExtendCountdown();
    clock.advance(2000);
    EXPECT_EQ(minimised, 1);
    // 2 + 50 seconds have passed since the command, so 8 of the 60 are left.
    clock.advance(50000); // short of the countdown's end, which minimises too
    EXPECT_EQ(minimised, 1);
}

TEST_F(CountdownTest, IgnoredWhileTheFlashRuns)
{
    MainWindow &w = startWith("[set]\ncanrun=1\ncanautomin=1\n");
    w.callName();
    ASSERT_TRUE(w.rollCall().isFlashing());
    flashTick();
    // Kept because the flashing name cannot be known in advance. A command that was not ignored
    // would blank it, so comparing with this copy shows the difference.
    const QString flashed = Drive::nameText(w);
    const int restores = recorded.application->restoreCount;

    w.startOrExtendCountdown();
    EXPECT_TRUE(idle());
    EXPECT_EQ(Drive::nameText(w), flashed);
    EXPECT_EQ(recorded.application->restoreCount, restores);
    clock.advance(AutoMinimize::kAfterCountdownCommandMs);
    EXPECT_EQ(recorded.application->minimizeCount, 0) << "the command armed no minimise";
}

TEST_F(CountdownTest, RollCallCancelsItAndShowsTheName)
{
    MainWindow &w = startWith("[set]\nshunxu=1\n");
    w.startOrExtendCountdown();
    // One tick first, so the call interrupts a countdown under way and not one just started.
    countdownTick();
    w.callName();
    EXPECT_TRUE(idle());
    EXPECT_FALSE(w.countdown().isRunning());
    EXPECT_EQ(Drive::nameText(w), "甲");
    // The end sound belongs to reaching zero; a cancelled countdown stays silent.
    EXPECT_EQ(recorded.sound->countdownEnds, 0);
}

TEST_F(CountdownTest, OpeningADialogCancelsItAndShowsReady)
{
    MainWindow &w = startWith("");
    w.startOrExtendCountdown();
    // Filled in while the dialog is open and checked after it has closed. Starting from false, the
    // test fails if the function below did not run.
    bool idleWhileOpen = false;
    QString nameWhileOpen;
    ASSERT_TRUE(whileDialogOpen(*Drive::action(w, "history"), [&] {
        idleWhileOpen = idle();
        nameWhileOpen = Drive::nameText(w);
    }));
    EXPECT_TRUE(idleWhileOpen);
    EXPECT_EQ(nameWhileOpen, "ready");
    EXPECT_EQ(recorded.sound->countdownEnds, 0);
}

TEST_F(CountdownTest, DialogWithoutACountdownKeepsTheName)
{
    MainWindow &w = startWith("[set]\nshunxu=1\n");
    w.callName();
    // "ready" replaces the text only when opening the dialog cancels a countdown. None is running
    // here, so the called name must stay.
    ASSERT_TRUE(whileDialogOpen(*Drive::action(w, "history"), [] {}));
    EXPECT_EQ(Drive::nameText(w), "甲");
}

TEST_F(CountdownTest, TheTicksTimerCountsDownToTheEnd)
{
    MainWindow &w = startWith("");
    w.startOrExtendCountdown();
    // Uses the clock alone, without ticks delivered by hand. 60 * 1000 - 1 = 59999 ms hold 59
    // ticks and leave 1 second; the last millisecond brings the 60th tick and the end.
    clock.advance(countdown::Countdown::kMinute * countdown::Countdown::kTickMs - 1);
    EXPECT_EQ(w.countdown().secondsLeft(), 1);
    EXPECT_TRUE(w.countdown().isRunning());
    clock.advance(1);
    EXPECT_TRUE(idle());
    EXPECT_EQ(Drive::nameText(w), "ready");
    EXPECT_EQ(recorded.sound->countdownEnds, 1);
}
