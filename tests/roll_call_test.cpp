#include "rollcall/roll_call.h"
#include "shell/app_error.h"
#include "shell/settings.h"
#include "shell/vcl_timer.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <map>

using rollcall::RollCall;

namespace {

// A roll call wired to a label, two timers and counters for its services.
class RollCallTest : public ::testing::Test
{
protected:
    QLabel label{QStringLiteral("ready")};
    VclTimer timer1{5000};
    int minimizeMs = 5000;
    VclTimer timer3{200};
    SettingsRecord settings;
    int restores = 0;
    int cancels = 0;
    int emptyReports = 0;
    QStringList spoken;
    RollCall roll{{
        .nameLabel = label,
        .minimizeTimer = timer1,
        .minimizeMs = minimizeMs,
        .flashTimer = timer3,
        .settings = settings,
        .cancelCountdownIfRunning = [this] { ++cancels; },
        .restoreApplication = [this] { ++restores; },
        .speakName = [this](const QString &name) { spoken.append(name); },
        .reportEmptyList = [this] { ++emptyReports; },
    }};

    void useNames(const QStringList &names)
    {
        roll.Names = names;
        roll.CallPos = 0;
        roll.MakeCallOrder(settings.shunxu);
    }

    QStringList call(int times)
    {
        QStringList shown;
        for (int i = 0; i < times; ++i) {
            roll.Roll();
            shown.append(label.text());
        }
        return shown;
    }
};

} // namespace

TEST_F(RollCallTest, ListOrderWrapsToTheFirstName)
{
    settings.shunxu = true;
    useNames({"a", "b", "c"});
    EXPECT_EQ(call(7), (QStringList{"a", "b", "c", "a", "b", "c", "a"}));
    EXPECT_EQ(restores, 7);
    EXPECT_EQ(cancels, 7);
}

TEST_F(RollCallTest, ShuffledCallsEveryEntryOncePerCycle)
{
    const QStringList names{"a", "b", "c", "d", "e", "f", "g"};
    useNames(names);
    for (int cycle = 0; cycle < 4; ++cycle) {
        QStringList shown = call(static_cast<int>(names.size()));
        shown.sort();
        EXPECT_EQ(shown, names) << "cycle " << cycle;
        EXPECT_EQ(roll.CallPos, 0);
    }
}

TEST_F(RollCallTest, TheSameGeneratorStateGivesTheSameOrder)
{
    useNames({"a", "b", "c", "d", "e"});
    roll.generator.setState(4242);
    const auto first = rollcall::shuffledOrder(5, roll.generator);
    roll.generator.setState(4242);
    EXPECT_EQ(rollcall::shuffledOrder(5, roll.generator), first);
}

TEST_F(RollCallTest, RepeatedAndBlankLinesAreEntries)
{
    settings.shunxu = true;
    useNames({"a", "", "a"});
    EXPECT_EQ(call(3), (QStringList{"a", "", "a"}));

    settings.shunxu = false;
    useNames({"a", "", "a"});
    QStringList shown = call(3);
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"", "a", "a"}));
}

TEST_F(RollCallTest, OneNameIsAlwaysCalled)
{
    useNames({"solo"});
    EXPECT_EQ(call(3), (QStringList{"solo", "solo", "solo"}));
}

TEST_F(RollCallTest, EmptyListReportsAndKeepsTheLabel)
{
    settings.canrun = true;
    useNames({});
    roll.Roll();
    EXPECT_EQ(emptyReports, 1);
    EXPECT_EQ(label.text(), "ready");
    EXPECT_FALSE(timer3.Enabled());
    EXPECT_EQ(restores, 0);
}

// A list that cannot be read again (after the editor saved it) leaves an
// empty list with an empty order: a flash already running and the next call
// find nothing to show and say so, instead of reaching into the old order.
TEST_F(RollCallTest, AFailedReloadLeavesNothingToCall)
{
    settings.canrun = true;
    useNames({"a", "b", "c"});
    roll.Roll();
    roll.Timer3Timer();
    ASSERT_TRUE(timer3.Enabled());

    EXPECT_THROW(roll.LoadNames(QStringLiteral("/nonexistent/data.bak")), AppError);
    EXPECT_TRUE(roll.Names.isEmpty());
    EXPECT_TRUE(roll.CallOrder.empty());
    EXPECT_EQ(roll.CallPos, 0);

    const QString before = label.text();
    for (int tick = 0; tick < 5; ++tick)
        roll.Timer3Timer();
    EXPECT_FALSE(timer3.Enabled());
    EXPECT_EQ(label.text(), before);
    roll.Roll();
    EXPECT_EQ(emptyReports, 1);
}

TEST_F(RollCallTest, FlashShowsFourRandomNamesThenTheCall)
{
    settings.canrun = true;
    settings.shunxu = true;
    useNames({"a", "b", "c"});
    roll.Roll();
    ASSERT_TRUE(timer3.Enabled());
    EXPECT_EQ(label.text(), "ready");

    rollcall::RandomGenerator expected; // the flash draws without reseeding
    for (int tick = 1; tick <= 4; ++tick) {
        roll.Timer3Timer();
        EXPECT_EQ(label.text(), roll.Names[expected.draw(3)]);
        EXPECT_TRUE(timer3.Enabled());
        EXPECT_EQ(timer3.Tag, 5 - tick);
    }
    roll.Roll(); // a call during the flash is dropped
    roll.Timer3Timer();
    EXPECT_EQ(label.text(), "a");
    EXPECT_FALSE(timer3.Enabled());
    EXPECT_EQ(timer3.Tag, 5);
    EXPECT_EQ(roll.CallPos, 1);
    EXPECT_EQ(restores, 1);
}

TEST_F(RollCallTest, ShownNameIsSpokenAndArmsTheMinimiseWhenAsked)
{
    settings.shunxu = true;
    useNames({"a", "b"});
    roll.Roll();
    EXPECT_TRUE(spoken.isEmpty());
    EXPECT_FALSE(timer1.Enabled());

    settings.cantts = true;
    settings.canautomin = true;
    roll.Roll();
    EXPECT_EQ(spoken, QStringList{"b"});
    EXPECT_TRUE(timer1.Enabled());
}

TEST_F(RollCallTest, CallDisarmsTheMinimiseTimerFirst)
{
    settings.canrun = true;
    useNames({"a"});
    timer1.setEnabled(true);
    roll.Roll();
    EXPECT_FALSE(timer1.Enabled());
}

TEST_F(RollCallTest, NewOrderPartWayKeepsCallPos)
{
    settings.shunxu = false;
    useNames({"a", "b", "c", "d"});
    call(2);
    settings.shunxu = true;
    roll.MakeCallOrder(settings.shunxu);
    EXPECT_EQ(call(2), (QStringList{"c", "d"}));
}
