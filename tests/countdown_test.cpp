#include "support/main_window_fixture.h"

#include "shell/name_label.h"

#include <QAction>
#include <QDialog>
#include <QTest>
#include <QTimer>

namespace {

class CountdownTest : public MainWindowTest
{
protected:
    TFrmMain &startWith(const QByteArray &setIni) { return start(setIni, "甲\n乙\n"); }

    // Runs the countdown's ticks until `secs` seconds are left.
    void tickDownTo(int secs)
    {
        while (window->countdown.CountdownSecs > secs)
            window->countdown.Timer4Timer();
    }

    bool idle() const
    {
        const TFrmMain &w = *window;
        return !w.Timer4.Enabled() && w.countdown.CountdownSecs == 0 && !w.Label_sdtime->isVisibleTo(&w);
    }
};

} // namespace

TEST_F(CountdownTest, MenuCommandStartsOneMinute)
{
    TFrmMain &w = startWith("[set]\nlabelfontname=Serif\nlabelfontcolor=clRed\n");
    ASSERT_TRUE(idle());
    ASSERT_TRUE(w.N9->isEnabled());
    w.N9->trigger();

    EXPECT_EQ(w.countdown.CountdownSecs, 60);
    EXPECT_TRUE(w.Timer4.isTicking());
    EXPECT_EQ(w.Timer4.Interval(), 1000);
    EXPECT_TRUE(w.Label_sdtime->isVisibleTo(&w));
    EXPECT_EQ(w.Label_sdtime->text(), "60");
    EXPECT_EQ(w.Label_sdtime->pos(), QPoint(8, 8));
    EXPECT_EQ(w.Label_tm->text(), "");
    EXPECT_EQ(recorded.application->restoreCount, 1);
    EXPECT_FALSE(w.Timer1.Enabled()) << "no automatic minimise asked for";

    // The name's face, style and colour, 20 points smaller.
    const QFont font = w.Label_sdtime->font();
    EXPECT_EQ(font.family(), "Serif");
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(font.pointSize(), 40);
    EXPECT_EQ(w.Label_sdtime->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(CountdownTest, EachFurtherCommandAddsAMinute)
{
    TFrmMain &w = startWith("");
    for (int i = 0; i < 3; ++i)
        w.N9Click();
    EXPECT_EQ(w.countdown.CountdownSecs, 180);
    EXPECT_EQ(w.Label_sdtime->text(), "60") << "the new value shows at the next tick";
    EXPECT_EQ(recorded.application->restoreCount, 3);

    w.countdown.Timer4Timer();
    EXPECT_EQ(w.Label_sdtime->text(), "179");
    EXPECT_EQ(w.Label_tm->text(), "");
}

TEST_F(CountdownTest, WindowComesBackForTheLastThreeSecondsAndTheEnd)
{
    TFrmMain &w = startWith("");
    w.N9Click();
    tickDownTo(5);
    struct Tick
    {
        int secsLeft;
        bool restores;
    };
    for (const Tick tick : {Tick{4, false}, Tick{3, true}, Tick{2, true}, Tick{1, true}, Tick{0, true}}) {
        const int before = recorded.application->restoreCount;
        w.countdown.Timer4Timer();
        EXPECT_EQ(w.countdown.CountdownSecs, tick.secsLeft);
        EXPECT_EQ(recorded.application->restoreCount - before, tick.restores ? 1 : 0) << tick.secsLeft << " left";
    }
}

TEST_F(CountdownTest, TickThatReachesZeroEndsIt)
{
    TFrmMain &w = startWith("");
    w.N9Click();
    tickDownTo(1);
    EXPECT_EQ(w.Label_sdtime->text(), "1");
    EXPECT_TRUE(w.Label_sdtime->isVisibleTo(&w));

    w.countdown.Timer4Timer();
    EXPECT_TRUE(idle());
    EXPECT_EQ(w.Label_tm->text(), "ready");
    EXPECT_EQ(recorded.sound->countdownEnds, 1);
    EXPECT_EQ(recorded.application->minimizeCount, 0);
    // Nothing is left ticking.
    EXPECT_FALSE(w.Timer1.isTicking() || w.Timer2.isTicking() || w.Timer3.isTicking() || w.Timer4.isTicking());
}

namespace {

struct EndCase
{
    const char *setIni;
    int sounds;
    bool minimisedAfterwards;

    friend void PrintTo(const EndCase &c, std::ostream *os) { *os << '"' << c.setIni << '"'; }
};

class CountdownEndTest : public CountdownTest, public ::testing::WithParamInterface<EndCase>
{
};

} // namespace

TEST_P(CountdownEndTest, SoundAndMinimiseFollowTheOptions)
{
    TFrmMain &w = startWith(GetParam().setIni);
    w.N9Click();
    tickDownTo(1);
    const int restores = recorded.application->restoreCount;
    w.countdown.Timer4Timer();
    EXPECT_EQ(w.Label_tm->text(), "ready");
    EXPECT_EQ(recorded.sound->countdownEnds, GetParam().sounds);
    EXPECT_EQ(recorded.application->restoreCount, restores + 1);
    EXPECT_EQ(recorded.application->minimized, GetParam().minimisedAfterwards) << "restored, then minimised at once";
}

INSTANTIATE_TEST_SUITE_P(Options, CountdownEndTest,
                         ::testing::Values(EndCase{"", 1, false}, EndCase{"[set]\ncanplaywav=0\n", 0, false},
                                           EndCase{"[set]\ncanautomin=1\n", 1, true},
                                           EndCase{"[set]\ncanautomin=1\ncanplaywav=0\n", 0, true}));

namespace {

struct FontCase
{
    int nameSize;      // labelfontsize: points, or pixels when negative
    int countdownSize; // points; 0 is the platform's default size

    friend void PrintTo(const FontCase &c, std::ostream *os) { *os << c.nameSize << " -> " << c.countdownSize; }
};

class CountdownFontTest : public CountdownTest, public ::testing::WithParamInterface<FontCase>
{
};

} // namespace

TEST_P(CountdownFontTest, TwentyPointsSmallerAndTenWhenThatIsBelowZero)
{
    TFrmMain &w = startWith("[set]\nlabelfontsize=" + QByteArray::number(GetParam().nameSize) + "\n");
    w.N9Click();
    const qreal expected = GetParam().countdownSize ? GetParam().countdownSize : QFont().pointSizeF();
    EXPECT_EQ(w.Label_sdtime->font().pointSizeF(), expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CountdownFontTest,
                         ::testing::Values(FontCase{60, 40}, FontCase{21, 1}, FontCase{20, 0}, FontCase{19, 10},
                                           FontCase{12, 10}, FontCase{0, 10}, FontCase{-30, 10}));

TEST_F(CountdownTest, CommandWithAutomaticMinimiseArmsTimer1AtTwoSeconds)
{
    TFrmMain &w = startWith("[set]\nshunxu=1\ncanautomin=1\nmintime=5\n");
    ASSERT_EQ(w.Timer1.Interval(), 5000);
    ASSERT_TRUE(w.Timer1.Enabled());
    w.N9Click();
    EXPECT_TRUE(w.Timer1.isTicking());
    EXPECT_EQ(w.Timer1.Interval(), 2000);

    // A name called before Timer1 fires gets its own five seconds, not
    // what is left of the command's two.
    w.N11Click();
    EXPECT_EQ(w.Label_tm->text(), "甲");
    EXPECT_TRUE(w.Timer1.isTicking());
    EXPECT_EQ(w.Timer1.Interval(), 5000);

    w.Timer1Timer();
    EXPECT_EQ(w.Timer1.Interval(), 5000);
    EXPECT_EQ(recorded.application->minimizeCount, 1);
}

TEST_F(CountdownTest, ADialogClosedAfterTheCommandGivesBackTheFullDelay)
{
    TFrmMain &w = startWith("[set]\ncanautomin=1\nmintime=5\n");
    w.N9Click();
    ASSERT_EQ(w.Timer1.Interval(), 2000);
    w.RunDialog([](TFrmMain &owner) {
        auto dialog = std::make_unique<QDialog>(&owner);
        QTimer::singleShot(0, dialog.get(), &QDialog::accept);
        return dialog;
    });
    EXPECT_TRUE(w.Timer1.isTicking());
    EXPECT_EQ(w.Timer1.Interval(), 5000);
}

TEST_F(CountdownTest, ZeroMinimiseDelayStillMinimisesOnceAfterTheCommand)
{
    TFrmMain &w = startWith("[set]\ncanautomin=1\nmintime=0\n");
    ASSERT_FALSE(w.Timer1.isTicking());
    w.N9Click();
    EXPECT_TRUE(w.Timer1.isTicking());
    w.Timer1Timer();
    EXPECT_FALSE(w.Timer1.isTicking());
}

TEST_F(CountdownTest, IgnoredWhileTheFlashRuns)
{
    TFrmMain &w = startWith("[set]\ncanrun=1\ncanautomin=1\n");
    w.N11Click();
    ASSERT_TRUE(w.Timer3.Enabled());
    w.rollCall.Timer3Timer();
    const QString flashed = w.Label_tm->text();
    const int restores = recorded.application->restoreCount;

    w.N9Click();
    EXPECT_TRUE(idle());
    EXPECT_EQ(w.Label_tm->text(), flashed);
    EXPECT_EQ(recorded.application->restoreCount, restores);
    EXPECT_FALSE(w.Timer1.Enabled());
}

TEST_F(CountdownTest, RollCallCancelsItAndShowsTheName)
{
    TFrmMain &w = startWith("[set]\nshunxu=1\n");
    w.N9Click();
    w.countdown.Timer4Timer();
    w.N11Click();
    EXPECT_TRUE(idle());
    EXPECT_FALSE(w.Timer4.isTicking());
    EXPECT_EQ(w.Label_tm->text(), "甲");
    EXPECT_EQ(recorded.sound->countdownEnds, 0);
}

TEST_F(CountdownTest, OpeningADialogCancelsItAndShowsReady)
{
    TFrmMain &w = startWith("");
    w.N9Click();
    bool idleWhileOpen = false;
    QString nameWhileOpen;
    w.RunDialog([&](TFrmMain &owner) {
        idleWhileOpen = idle();
        nameWhileOpen = owner.Label_tm->text();
        auto dialog = std::make_unique<QDialog>(&owner);
        QTimer::singleShot(0, dialog.get(), &QDialog::accept);
        return dialog;
    });
    EXPECT_TRUE(idleWhileOpen);
    EXPECT_EQ(nameWhileOpen, "ready");
    EXPECT_EQ(recorded.sound->countdownEnds, 0);
}

TEST_F(CountdownTest, DialogWithoutACountdownKeepsTheName)
{
    TFrmMain &w = startWith("[set]\nshunxu=1\n");
    w.N11Click();
    w.RunDialog([](TFrmMain &owner) {
        auto dialog = std::make_unique<QDialog>(&owner);
        QTimer::singleShot(0, dialog.get(), &QDialog::accept);
        return dialog;
    });
    EXPECT_EQ(w.Label_tm->text(), "甲");
}

TEST_F(CountdownTest, Timer4DrivesTheTicks)
{
    TFrmMain &w = startWith("");
    w.N9Click();
    w.Timer4.setInterval(5); // the real second would make a slow test
    w.countdown.CountdownSecs = 3;
    EXPECT_TRUE(QTest::qWaitFor([&] { return idle(); }, 2000));
    EXPECT_EQ(w.Label_tm->text(), "ready");
    EXPECT_EQ(recorded.sound->countdownEnds, 1);
}
