/*
 * Measures how loud a PulseAudio monitor is by reading raw samples from a parecord process.
 * start() must succeed first: it waits for data and drops it, so that loudestWithin() hears later
 * sound. Bytes that do not yet make a whole sample stay in m_pending between reads and between
 * calls.
 */
#include "support/sink_recorder.h"

#include <QDeadlineTimer>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kStartMs = 5000;

} // namespace

SinkRecorder::~SinkRecorder()
{
    if (m_parecord.state() != QProcess::NotRunning) {
        m_parecord.kill();
        m_parecord.waitForFinished(kStartMs);
    }
}

bool SinkRecorder::start()
{
    // Raw 16-bit mono at a low rate; a short latency hands the samples over
    // as they come instead of in seconds-long blocks.
    m_parecord.start(QStringLiteral("parecord"),
                     {QStringLiteral("--raw"), QStringLiteral("--latency-msec=20"),
                      QStringLiteral("--device=nullsink.monitor"), QStringLiteral("--format=s16le"),
                      QStringLiteral("--rate=8000"), QStringLiteral("--channels=1")});
    if (!m_parecord.waitForStarted(kStartMs)) {
        m_error = QStringLiteral("parecord did not start: ") + m_parecord.errorString();
        return false;
    }
    // A started process proves little: parecord may run and still fail to reach the monitor, so
    // data must arrive too.
    if (!m_parecord.waitForReadyRead(kStartMs)) {
        m_error = QStringLiteral("nothing recorded from nullsink.monitor: ")
                  + QString::fromLocal8Bit(m_parecord.readAllStandardError());
        return false;
    }
    m_parecord.readAllStandardOutput(); // what played before the test acts
    return true;
}

int SinkRecorder::loudestWithin(int ms, int enough)
{
    int loudest = 0;
    const QDeadlineTimer deadline(ms);
    while (loudest < enough && !deadline.hasExpired()) {
        if (!m_parecord.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            if (m_parecord.state() == QProcess::NotRunning)
                break;
            // A wait can also fail at the deadline; the loop condition then ends it.
            continue;
        }
        m_pending += m_parecord.readAllStandardOutput();
        // With 5 bytes pending, whole is 4: two samples are read and the last byte waits for its
        // other half.
        const qsizetype whole = m_pending.size() / 2 * 2;
        for (qsizetype i = 0; i < whole; i += 2)
            loudest = std::max(loudest, std::abs(int{qFromLittleEndian<qint16>(m_pending.constData() + i)}));
        m_pending.remove(0, whole);
    }
    return loudest;
}
