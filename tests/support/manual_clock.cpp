/*
 * Simulates time for alarms. Each alarm enters itself in the clock's list when made and leaves it
 * when destroyed, so the clock must outlive its alarms. advance() moves the time from one due
 * alarm to the next and rings each on the way.
 */
#include "support/manual_clock.h"

#include <algorithm>
#include <utility>

class ManualClock::ManualAlarm : public Clock::Alarm
{
public:
    ManualAlarm(ManualClock &clock, std::function<void()> ring)
        : m_clock(clock)
        , ring(std::move(ring))
    {
        m_clock.m_alarms.push_back(this);
    }
    ~ManualAlarm() override { std::erase(m_clock.m_alarms, this); }

    void start(int ms) override
    {
        period = ms;
        due = m_clock.m_now + ms;
        // A restart takes a new number, so the alarm goes behind others already due at the same
        // time.
        started = ++m_clock.m_starts;
        active = true;
    }
    void stop() override { active = false; }

    ManualClock &m_clock;
    std::function<void()> ring;
    std::int64_t due = 0;
    int period = 0;
    std::uint64_t started = 0;
    bool active = false;
};

ManualClock::ManualClock(QDateTime start)
    : m_start(std::move(start))
{
}

std::unique_ptr<Clock::Alarm> ManualClock::makeAlarm(std::function<void()> ring)
{
    return std::make_unique<ManualAlarm>(*this, std::move(ring));
}

ManualClock::ManualAlarm *ManualClock::nextDue(std::int64_t until) const
{
    ManualAlarm *next = nullptr;
    for (ManualAlarm *alarm : m_alarms) {
        // A period of 0 or less would never carry due past until, and advance() would not end; an
        // alarm due exactly at until still rings.
        if (!alarm->active || alarm->period <= 0 || alarm->due > until)
            continue;
        if (!next || alarm->due < next->due || (alarm->due == next->due && alarm->started < next->started))
            next = alarm;
    }
    return next;
}

void ManualClock::advance(int ms)
{
    const std::int64_t until = m_now + ms;
    // A ring may stop, restart or destroy any alarm: look afresh each time.
    while (ManualAlarm *alarm = nextDue(until)) {
        m_now = alarm->due;
        // Moved on before the ring, so that a start() or stop() inside it has the last word. From
        // 0 with a period of 1000, advance(2500) rings at 1000 and 2000, and leaves the time at
        // 2500 and due at 3000.
        alarm->due += alarm->period;
        const std::function<void()> ring = alarm->ring; // the ring may destroy its alarm
        ring();
    }
    m_now = until;
}
