#include "rollcall/roll_call.h"
#include "core/app_error.h"
#include "core/settings_file.h"
#include "core/interval_timer.h"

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
    IntervalTimer timer1{5000};
    int minimizeMs = 5000;
    IntervalTimer timer3{200};
    Options settings;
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
        roll.reorder(settings.listOrder);
    }

    QStringList call(int times)
    {
        QStringList shown;
        for (int i = 0; i < times; ++i) {
            roll.call();
            shown.append(label.text());
        }
        return shown;
    }
};

} // namespace

TEST_F(RollCallTest, ListOrderWrapsToTheFirstName)
{
    settings.listOrder = true;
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
    settings.listOrder = true;
    useNames({"a", "", "a"});
    EXPECT_EQ(call(3), (QStringList{"a", "", "a"}));

    settings.listOrder = false;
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
    settings.flashBeforeCall = true;
    useNames({});
    roll.call();
    EXPECT_EQ(emptyReports, 1);
    EXPECT_EQ(label.text(), "ready");
    EXPECT_FALSE(timer3.isEnabled());
    EXPECT_EQ(restores, 0);
}

// A list that cannot be read again (after the editor saved it) leaves an
// empty list with an empty order: a flash already running and the next call
// find nothing to show and say so, instead of reaching into the old order.
TEST_F(RollCallTest, AFailedReloadLeavesNothingToCall)
{
    settings.flashBeforeCall = true;
    useNames({"a", "b", "c"});
    roll.call();
    roll.flashTick();
    ASSERT_TRUE(timer3.isEnabled());

    EXPECT_THROW(roll.load(QStringLiteral("/nonexistent/data.bak")), AppError);
    EXPECT_TRUE(roll.Names.isEmpty());
    EXPECT_TRUE(roll.CallOrder.empty());
    EXPECT_EQ(roll.CallPos, 0);

    const QString before = label.text();
    for (int tick = 0; tick < 5; ++tick)
        roll.flashTick();
    EXPECT_FALSE(timer3.isEnabled());
    EXPECT_EQ(label.text(), before);
    roll.call();
    EXPECT_EQ(emptyReports, 1);
}

TEST_F(RollCallTest, FlashShowsFourRandomNamesThenTheCall)
{
    settings.flashBeforeCall = true;
    settings.listOrder = true;
    useNames({"a", "b", "c"});
    roll.call();
    ASSERT_TRUE(timer3.isEnabled());
    EXPECT_EQ(label.text(), "ready");

    rollcall::RandomGenerator expected; // the flash draws without reseeding
    for (int tick = 1; tick <= 4; ++tick) {
        roll.flashTick();
        EXPECT_EQ(label.text(), roll.Names[expected.draw(3)]);
        EXPECT_TRUE(timer3.isEnabled());
        EXPECT_EQ(timer3.Tag, 5 - tick);
    }
    roll.call(); // a call during the flash is dropped
    roll.flashTick();
    EXPECT_EQ(label.text(), "a");
    EXPECT_FALSE(timer3.isEnabled());
    EXPECT_EQ(timer3.Tag, 5);
    EXPECT_EQ(roll.CallPos, 1);
    EXPECT_EQ(restores, 1);
}

TEST_F(RollCallTest, ShownNameIsSpokenAndArmsTheMinimiseWhenAsked)
{
    settings.listOrder = true;
    useNames({"a", "b"});
    roll.call();
    EXPECT_TRUE(spoken.isEmpty());
    EXPECT_FALSE(timer1.isEnabled());

    settings.speakNames = true;
    settings.minimizeAfterCall = true;
    roll.call();
    EXPECT_EQ(spoken, QStringList{"b"});
    EXPECT_TRUE(timer1.isEnabled());
}

TEST_F(RollCallTest, CallDisarmsTheMinimiseTimerFirst)
{
    settings.flashBeforeCall = true;
    useNames({"a"});
    timer1.setEnabled(true);
    roll.call();
    EXPECT_FALSE(timer1.isEnabled());
}

TEST_F(RollCallTest, NewOrderPartWayKeepsCallPos)
{
    settings.listOrder = false;
    useNames({"a", "b", "c", "d"});
    call(2);
    settings.listOrder = true;
    roll.reorder(settings.listOrder);
    EXPECT_EQ(call(2), (QStringList{"c", "d"}));
}
