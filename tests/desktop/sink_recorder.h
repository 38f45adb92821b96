#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <vector>

// Records what the PulseAudio null sink "nullsink" of the desktop session
// plays, through parec on the sink's monitor, and tells when there was sound.
// Times are seconds of recording since start(); the recording advances while
// the event loop runs (QTest::qWait and qWaitFor run it).
class SinkRecorder
{
public:
    // A stretch of sound.
    struct Span
    {
        double start;
        double end;
    };

    ~SinkRecorder();

    // Starts recording; false, with the reason in error(), when nothing
    // arrives from the monitor.
    bool start();
    QString error() const { return m_error; }

    // Seconds recorded so far.
    double now();
    // Stretches of sound; pauses shorter than a quarter second (between
    // words) do not split them.
    std::vector<Span> sounds();
    // Whether the last sound (or the start) lies at least that far back.
    bool silentFor(double seconds);

private:
    void read();

    QProcess m_parec;
    QByteArray m_pending; // part of a window left from the last read
    std::vector<bool> m_loud; // per 50 ms window
    QString m_error;
};
