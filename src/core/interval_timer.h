#pragma once

#include "core/clock.h"

#include <functional>
#include <memory>

// A timer with the semantics the program's handlers were written for:
// enabling a running timer keeps its current countdown, an interval of 0
// never fires (the timer still counts as enabled), a new interval on an
// enabled timer starts its countdown afresh.
class IntervalTimer
{
public:
    IntervalTimer(Clock &clock, int interval);

    int interval() const { return m_interval; }
    void setInterval(int interval);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // The handler run on every tick.
    void onTick(std::function<void()> handler) { m_handler = std::move(handler); }

private:
    void arm();

    std::function<void()> m_handler;
    std::unique_ptr<Clock::Alarm> m_alarm;
    int m_interval;
    bool m_enabled = false;
};
