#pragma once

#include "core/clock.h"

#include <cstdint>
#include <vector>

// A clock that stands still until the test moves it on: the flash, the
// countdown's seconds and the minimise's delays come due exactly when the
// test says, at no cost in time.
class ManualClock : public Clock
{
public:
    // Time starts at `start`: by default the moment the clock is made.
    explicit ManualClock(QDateTime start = QDateTime::currentDateTime());

    std::unique_ptr<Alarm> makeAlarm(std::function<void()> ring) override;
    QDateTime now() const override { return m_start.addMSecs(m_now); }

    // Moves time on by ms, ringing each alarm as it comes due, earliest
    // first (alarms due together in the order they were started).
    void advance(int ms);

private:
    class ManualAlarm;
    ManualAlarm *nextDue(std::int64_t until) const;

    QDateTime m_start;
    std::vector<ManualAlarm *> m_alarms;
    std::int64_t m_now = 0;
    std::uint64_t m_starts = 0; // orders alarms due at the same time
};
