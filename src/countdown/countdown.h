#pragma once

class QLabel;
class IntervalTimer;
struct Options;

namespace platform {
class ApplicationWindow;
class Sound;
} // namespace platform

namespace countdown {

// What the countdown acts on: the main window's countdown label
// (countdownLabel), name label (nameLabel), the automatic-minimise timer
// (minimizeAfterCallTimer), the flash timer (flashTimer), its own tick (countdownTimer), the options and
// the application's minimise, restore and end sound.
struct CountdownHost
{
    QLabel &countdownLabel;
    QLabel &nameLabel;
    IntervalTimer &minimizeTimer;
    IntervalTimer &flashTimer;
    IntervalTimer &tickTimer;
    const Options &settings;
    platform::ApplicationWindow &application;
    platform::Sound &sound;
};

// A countdown in whole minutes shown in the corner of the main window: one
// command starts a minute, each further command adds one. It runs exactly
// while the tick timer is enabled.
class Countdown
{
public:
    static constexpr int kMinute = 60;
    // The window minimises this long after a countdown command.
    static constexpr int kMinimizeAfterCommandMs = 2000;

    explicit Countdown(CountdownHost host);

    // Seconds left; 0 when no countdown runs.
    int CountdownSecs = 0;

    bool isRunning() const;
    void startOrExtend();
    void tick();
    void cancel();

private:
    void showFirstMinute();
    void showSecs();

    CountdownHost m_host;
};

} // namespace countdown
