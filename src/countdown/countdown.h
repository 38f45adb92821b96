#pragma once

#include "core/interval_timer.h"

#include <functional>

class Clock;
struct Options;

namespace platform {
class ApplicationWindow;
class Sound;
} // namespace platform

namespace countdown {

// What the countdown acts on: the options, the application's minimise and
// end sound, how the seconds and the name are shown, how the window comes
// up to be seen, and what the program does when a countdown command is given
// (the automatic minimise).
struct CountdownHost
{
    const Options &options;
    Clock &clock; // the seconds
    platform::ApplicationWindow &application;
    platform::Sound &sound;
    // The seconds left: the first minute when a countdown starts, then
    // each tick's.
    std::function<void(int secondsLeft)> showSeconds;
    // The countdown has stopped, at its end or cancelled.
    std::function<void()> hideSeconds;
    // At each command the name makes room for the countdown.
    std::function<void()> clearName;
    // At the end the name's place says the class is ready again.
    std::function<void()> showReady;
    std::function<void()> bringUp;
    std::function<void()> commandGiven;
};

// A countdown in whole minutes shown in the corner of the main window: one
// command starts a minute, each further command adds one. It runs exactly
// while its tick timer is enabled.
class Countdown
{
public:
    static constexpr int kMinute = 60;
    static constexpr int kTickMs = 1000;

    explicit Countdown(CountdownHost host);

    // Seconds left; 0 when no countdown runs.
    int secondsLeft() const { return m_secondsLeft; }
    bool isRunning() const { return m_tickTimer.isEnabled(); }

    // The command: starts a minute, or adds one to a running countdown.
    void startOrExtend();
    // One second: the end comes back to the window with "ready" and a sound.
    void tick();
    void cancel();

private:
    CountdownHost m_host;
    IntervalTimer m_tickTimer;
    int m_secondsLeft = 0;
};

} // namespace countdown
