#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

// Listens to what the PulseAudio null sink "nullsink" of the desktop session
// plays, through parecord on the sink's monitor.
class SinkRecorder
{
public:
    ~SinkRecorder();

    // Starts listening; false, with the reason in error(), when no sound
    // arrives from the monitor.
    bool start();
    QString error() const { return m_error; }

    // The loudest sample (0 to 32767) heard in the next `ms` milliseconds;
    // returns early once one reaches `enough`.
    int loudestWithin(int ms, int enough = 32768);

private:
    QProcess m_parecord;
    QByteArray m_pending; // a half sample left from the last read
    QString m_error;
};
