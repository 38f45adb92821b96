/*
 * Turns the raw samples from parec into one loud-or-quiet flag per 50 ms window and answers timing
 * questions from those flags. start() has to succeed first; after that now(), sounds() and
 * silentFor() each take in the output that has arrived, through read(), before they answer. Time
 * is counted in finished windows, not by a clock, so it stands still while no samples come.
 */
#include "desktop/sink_recorder.h"

#include <QtEndian>

#include <cmath>

namespace {

constexpr int kStartMs = 5000;
constexpr int kRate = 16000;
constexpr double kWindowSeconds = 0.05;
constexpr int kWindowSamples = static_cast<int>(kRate * kWindowSeconds);
constexpr int kWindowBytes = kWindowSamples * 2;
// Root mean square of a window, of 32767 at most; the null sink's silence is
// exactly 0 and what the tests listen for is far above this.
constexpr double kLoudRms = 200;
constexpr double kWordPause = 0.25;

} // namespace

SinkRecorder::~SinkRecorder()
{
    if (m_parec.state() != QProcess::NotRunning) {
        m_parec.kill();
        m_parec.waitForFinished(kStartMs);
    }
}

bool SinkRecorder::start()
{
    // Raw 16-bit mono; a short latency hands the samples over as they come
    // instead of in seconds-long blocks.
    m_parec.start(QStringLiteral("parec"), {QStringLiteral("--device=nullsink.monitor"),
                                            QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(kRate),
                                            QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
    if (!m_parec.waitForStarted(kStartMs)) {
        m_error = QStringLiteral("parec did not start: ") + m_parec.errorString();
        return false;
    }
    // A running parec may still deliver nothing, so success also needs the first samples. On
    // failure it is left to the destructor to end.
    if (!m_parec.waitForReadyRead(kStartMs)) {
        m_error = QStringLiteral("nothing recorded from nullsink.monitor: ") +
                  QString::fromLocal8Bit(m_parec.readAllStandardError());
        return false;
    }
    m_parec.readAllStandardOutput(); // what played before the test acts
    return true;
}

void SinkRecorder::read()
{
    m_pending += m_parec.readAllStandardOutput();
    qsizetype used = 0;
    // Only whole windows are judged: 4000 pending bytes give two flags and leave 800 bytes for the
    // next call.
    for (; m_pending.size() - used >= kWindowBytes; used += kWindowBytes) {
        double sum = 0;
        for (int i = 0; i < kWindowSamples; ++i) {
            const double sample = qFromLittleEndian<qint16>(m_pending.constData() + used + 2 * i);
            sum += sample * sample;
        }
        m_loud.push_back(std::sqrt(sum / kWindowSamples) > kLoudRms);
    }
    m_pending.remove(0, used);
}

double SinkRecorder::now()
{
    read();
    return static_cast<double>(m_loud.size()) * kWindowSeconds;
}

std::vector<SinkRecorder::Span> SinkRecorder::sounds()
{
    read();
    std::vector<Span> spans;
    for (std::size_t i = 0; i < m_loud.size(); ++i) {
        if (!m_loud[i])
            continue;
        const double start = static_cast<double>(i) * kWindowSeconds;
        // Loud windows 0 and 5 leave a gap of 0.20 s and join into 0 to 0.30; a next loud window 7
        // starts at 0.35, 0.30 s after that end is not reached, so it joins too.
        if (!spans.empty() && start - spans.back().end < kWordPause)
            spans.back().end = start + kWindowSeconds;
        else
            spans.push_back({start, start + kWindowSeconds});
    }
    return spans;
}

bool SinkRecorder::silentFor(double seconds)
{
    const std::vector<Span> spans = sounds();
    const double lastSound = spans.empty() ? 0 : spans.back().end;
    return now() - lastSound >= seconds;
}
