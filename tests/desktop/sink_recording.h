#pragma once

#include <QProcess>

#include <vector>

// Records what the session's null sink plays, through its monitor, from
// construction on, and tells when there was sound.
class SinkRecording
{
public:
    // A stretch of sound, in seconds since the recording started.
    struct Span
    {
        double start;
        double end;
    };

    SinkRecording();
    ~SinkRecording();

    bool started() const;
    // Seconds recorded so far.
    double now();
    // Stretches of sound; pauses shorter than a quarter second (between
    // words) do not split them.
    std::vector<Span> sounds();
    // Whether the last sound lies at least that many seconds back.
    bool silentFor(double seconds);

private:
    void read();

    QProcess m_parec;
    QByteArray m_pending;
    std::vector<bool> m_loud; // per 50 ms window
};
