#include "core/interval_timer.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

TEST(IntervalTimer, ZeroIntervalNeverFiresButCountsAsEnabled)
{
    IntervalTimer timer(0);
    int ticks = 0;
    timer.onTick([&] { ++ticks; });
    timer.setEnabled(true);
    EXPECT_TRUE(timer.isEnabled());
    EXPECT_FALSE(timer.isTicking());
    QTest::qWait(30);
    EXPECT_EQ(ticks, 0);
    timer.setInterval(10); // a real interval arms it
    EXPECT_TRUE(timer.isTicking());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 1000));
}

TEST(IntervalTimer, EnablingARunningTimerKeepsItsCountdown)
{
    IntervalTimer timer(150);
    int ticks = 0;
    timer.onTick([&] { ++ticks; });
    QElapsedTimer clock;
    clock.start();
    timer.setEnabled(true);
    QTest::qWait(100);
    timer.setEnabled(true); // must not restart the 150 ms
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 1000));
    EXPECT_LT(clock.elapsed(), 240);
}

TEST(IntervalTimer, DisabledTimerIsNotArmed)
{
    IntervalTimer timer(10);
    EXPECT_FALSE(timer.isEnabled());
    EXPECT_FALSE(timer.isTicking());
    timer.setEnabled(true);
    timer.setEnabled(false);
    EXPECT_FALSE(timer.isTicking());
}
