#pragma once

class QLabel;
class VclTimer;
struct SettingsRecord;

namespace platform {
class ApplicationWindow;
class Sound;
} // namespace platform

namespace countdown {

// What the countdown acts on: the main window's countdown label
// (Label_sdtime), name label (Label_tm), the automatic-minimise timer
// (Timer1), the flash timer (Timer3), its own tick (Timer4), the options and
// the application's minimise, restore and end sound.
struct CountdownHost
{
    QLabel &countdownLabel;
    QLabel &nameLabel;
    VclTimer &minimizeTimer;
    VclTimer &flashTimer;
    VclTimer &tickTimer;
    const SettingsRecord &settings;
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
    void StartCountdown();
    void Timer4Timer();
    void CancelCountdown();

private:
    void showFirstMinute();
    void showSecs();

    CountdownHost m_host;
};

} // namespace countdown
