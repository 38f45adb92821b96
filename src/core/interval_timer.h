#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// A timer with the semantics the program's handlers were written for:
// enabling a running timer keeps its current countdown, an interval of 0
// never fires (the timer still counts as enabled), a new interval on an
// enabled timer starts its countdown afresh.
class IntervalTimer
{
public:
    explicit IntervalTimer(int interval = 1000);

    int interval() const { return m_interval; }
    void setInterval(int interval);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // The handler run on every tick.
    void onTick(std::function<void()> handler) { m_handler = std::move(handler); }

    // True while the underlying system timer is armed (tests, idle checks).
    bool isTicking() const { return m_timer.isActive(); }

private:
    void arm();

    QTimer m_timer;
    std::function<void()> m_handler;
    int m_interval;
    bool m_enabled = false;
};
