#pragma once

#include <QDateTime>

#include <functional>
#include <memory>

// What the program's timers count time on: the system's, or one a test moves
// on by hand, so that a test of the countdown's minute or the minimise's
// delay runs in no time at all.
class Clock
{
public:
    // Rings every `ms` milliseconds from start() until stop().
    class Alarm
    {
    public:
        virtual ~Alarm() = default;
        // Starts the count afresh.
        virtual void start(int ms) = 0;
        virtual void stop() = 0;
    };

    virtual ~Clock() = default;
    virtual std::unique_ptr<Alarm> makeAlarm(std::function<void()> ring) = 0;
    // The local date and time: what decides the day a mark is for.
    virtual QDateTime now() const = 0;
};

// The system's time, through the event loop's timers.
Clock &systemClock();
