/*
 * Drives a clock alarm from an interval and an enabled flag. Both setters ignore an unchanged
 * value, otherwise store it and let arm() restart or stop the alarm.
 */
#include "core/interval_timer.h"

IntervalTimer::IntervalTimer(Clock &clock, int interval)
    : m_alarm(clock.makeAlarm([this] {
        // Looked up at each firing, so onTick() may come later.
        if (m_handler)
            m_handler();
    }))
    , m_interval(interval)
{
}

void IntervalTimer::arm()
{
    if (m_enabled && m_interval > 0)
        m_alarm->start(m_interval);
    else
        m_alarm->stop();
}

void IntervalTimer::setInterval(int interval)
{
    if (interval == m_interval)
        return;
    m_interval = interval;
    arm();
}

void IntervalTimer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    arm();
}
