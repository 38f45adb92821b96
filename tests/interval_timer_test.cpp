/*
 * Runs scripted steps against an interval timer and checks the running tick count after each one.
 * A script is a starting interval and a list of steps. The parameterised test plays it on a clock
 * that moves only when a Wait step advances it, so ticks can be checked to the millisecond without
 * real waiting. Two further tests cover what an interval of 0 reports, and a tick that comes in
 * real time.
 */
#include "core/interval_timer.h"

#include "support/manual_clock.h"

#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// One thing done to a timer, and the ticks counted once it is done.
struct Step
{
    enum Kind
    {
        Enable,
        Disable,
        SetInterval,
        Wait
    } kind;
    // Enable and Disable steps don't read this; their rows pass 0.
    int ms; // the new interval, or the time waited
    // The total since the timer was made, not the ticks of this step alone.
    int ticks;
};

struct RuleCase
{
    const char *rule;
    int interval; // the timer's first
    std::vector<Step> steps;

    // GoogleTest finds this by argument lookup and prints the rule as the case's parameter value.
    friend void PrintTo(const RuleCase &c, std::ostream *os) { *os << c.rule; }
};

class IntervalTimerRuleTest : public ::testing::TestWithParam<RuleCase>
{
};

} // namespace

TEST_P(IntervalTimerRuleTest, TicksWhenTheRuleSays)
{
    ManualClock clock;
    // Declared after the clock, so it is destroyed first, while the clock it was given still
    // exists.
    IntervalTimer timer(clock, GetParam().interval);
    int ticks = 0;
    timer.onTick([&] { ++ticks; });
    int stepNumber = 0;
    for (const Step &step : GetParam().steps) {
        switch (step.kind) {
        case Step::Enable:
            timer.setEnabled(true);
            break;
        case Step::Disable:
            timer.setEnabled(false);
            break;
        case Step::SetInterval:
            timer.setInterval(step.ms);
            break;
        case Step::Wait:
            clock.advance(step.ms);
            break;
        }
        // EXPECT, not ASSERT: a failed step is reported with its number, counted from 0, and the
        // later steps still run.
        EXPECT_EQ(ticks, step.ticks) << "after step " << stepNumber;
        ++stepNumber;
    }
}

// In the first case the waits end at 9, 10 and 35 ms; ticks fall at 10, 20 and 30, so the totals
// are 0, 1 and 3. Waits of 199 and then 1 pin a fresh countdown of 200: keeping the old one would
// tick after 50, and crediting the 100 already waited would tick after 100.
INSTANTIATE_TEST_SUITE_P(
    Rules, IntervalTimerRuleTest,
    ::testing::Values(
        RuleCase{"an enabled timer ticks at every interval",
                 10,
                 {{Step::Enable, 0, 0}, {Step::Wait, 9, 0}, {Step::Wait, 1, 1}, {Step::Wait, 25, 3}}},
        RuleCase{"an interval of 0 never fires; a real interval then arms it",
                 0,
                 {{Step::Enable, 0, 0}, {Step::Wait, 100000, 0}, {Step::SetInterval, 10, 0}, {Step::Wait, 10, 1}}},
        RuleCase{"enabling a running timer keeps its countdown",
                 150,
                 {{Step::Enable, 0, 0}, {Step::Wait, 100, 0}, {Step::Enable, 0, 0}, {Step::Wait, 50, 1}}},
        RuleCase{"a new interval on an enabled timer starts its countdown afresh",
                 150,
                 {{Step::Enable, 0, 0},
                  {Step::Wait, 100, 0},
                  {Step::SetInterval, 200, 0},
                  {Step::Wait, 199, 0},
                  {Step::Wait, 1, 1}}},
        RuleCase{"the same interval again keeps the countdown",
                 150,
                 {{Step::Enable, 0, 0}, {Step::Wait, 100, 0}, {Step::SetInterval, 150, 0}, {Step::Wait, 50, 1}}},
        RuleCase{"a disabled timer never fires",
                 10,
                 {{Step::Wait, 100, 0}, {Step::Enable, 0, 0}, {Step::Disable, 0, 0}, {Step::Wait, 100, 0}}},
        RuleCase{"a new interval on a disabled timer waits for the enable",
                 10,
                 {{Step::SetInterval, 20, 0}, {Step::Wait, 100, 0}, {Step::Enable, 0, 0}, {Step::Wait, 20, 1}}},
        RuleCase{"enabled again after a stop, the count starts afresh",
                 100,
                 {{Step::Enable, 0, 0},
                  {Step::Wait, 60, 0},
                  {Step::Disable, 0, 0},
                  {Step::Enable, 0, 0},
                  {Step::Wait, 99, 0},
                  {Step::Wait, 1, 1}}}));

// isEnabled() reports the switch, not whether a tick is due: it turns true even though an interval
// of 0 never ticks.
TEST(IntervalTimer, ZeroIntervalCountsAsEnabled)
{
    ManualClock clock;
    IntervalTimer timer(clock, 0);
    EXPECT_FALSE(timer.isEnabled());
    timer.setEnabled(true);
    EXPECT_TRUE(timer.isEnabled());
    timer.setEnabled(false);
    EXPECT_FALSE(timer.isEnabled());
}

// The system's clock: a real tick arrives through the event loop.
TEST(IntervalTimer, TicksOnTheSystemClock)
{
    IntervalTimer timer(systemClock(), 10);
    int ticks = 0;
    timer.onTick([&] { ++ticks; });
    timer.setEnabled(true);
    // The wait runs the event loop and returns at the first tick; 1000 ms is only the limit before
    // the test fails.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 1000));
}
