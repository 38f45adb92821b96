#include "core/interval_timer.h"

IntervalTimer::IntervalTimer(int interval)
    : m_interval(interval)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        if (m_handler)
            m_handler();
    });
}

void IntervalTimer::arm()
{
    if (m_enabled && m_interval > 0)
        m_timer.start(m_interval);
    else
        m_timer.stop();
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
