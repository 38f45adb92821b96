#pragma once

#include "core/interval_timer.h"

#include <functional>

class QLabel;
struct Options;
struct WindowDriver;

namespace platform {
class ApplicationWindow;
class Sound;
} // namespace platform

namespace countdown {

// What the countdown acts on: the main window's countdown label and name
// label, the options, the application's minimise and end sound, how the
// window comes up to be seen, and what the program does when a countdown
// command is given (the automatic minimise).
struct CountdownHost
{
    QLabel &countdownLabel;
    QLabel &nameLabel;
    const Options &options;
    platform::ApplicationWindow &application;
    platform::Sound &sound;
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
    friend struct ::WindowDriver; // the tests' driver speeds the ticks up

    void showFirstMinute();
    void showSecs();

    CountdownHost m_host;
    IntervalTimer m_tickTimer{kTickMs};
    int m_secondsLeft = 0;
};

} // namespace countdown
