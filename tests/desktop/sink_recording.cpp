/*
 * Records from construction on and keeps one loudness flag per 50 ms window, from which the spans
 * of sound and the silence since the last one are worked out. The constructor reports no failure,
 * so callers ask started() before relying on the times. Each query first drains the output of
 * parec through read(), and nothing recorded early is thrown away.
 */
#include "desktop/sink_recording.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int kRate = 16000;
constexpr int kWindowSamples = kRate / 20;
constexpr int kWindowBytes = kWindowSamples * 2;
constexpr double kWindowSeconds = 0.05;
constexpr double kLoudRms = 200; // silence on a null sink is exactly 0
constexpr double kWordPause = 0.25;

} // namespace

SinkRecording::SinkRecording()
{
    m_parec.start(QStringLiteral("parec"), {QStringLiteral("--device=nullsink.monitor"), QStringLiteral("--format=s16le"),
                                            QStringLiteral("--rate=16000"), QStringLiteral("--channels=1"),
                                            QStringLiteral("--latency-msec=20")});
    m_parec.waitForStarted();
}

SinkRecording::~SinkRecording()
{
    // Does nothing when parec has already ended; otherwise the wait lets QProcess be destroyed
    // with no process running.
    m_parec.kill();
    m_parec.waitForFinished();
}

bool SinkRecording::started() const
{
    // Tells the present state, so it turns false again if parec exits later.
    return m_parec.state() == QProcess::Running;
}

void SinkRecording::read()
{
    m_pending += m_parec.readAllStandardOutput();
    qsizetype used = 0;
    for (; m_pending.size() - used >= kWindowBytes; used += kWindowBytes) {
        double sum = 0;
        for (int i = 0; i < kWindowSamples; ++i) {
            std::int16_t sample = 0;
            std::memcpy(&sample, m_pending.constData() + used + 2 * i, sizeof sample);
            // Summed as double because 800 squares of up to 32768 reach about 8.6e11, beyond a
            // 32-bit integer.
            sum += double(sample) * sample;
        }
        m_loud.push_back(std::sqrt(sum / kWindowSamples) > kLoudRms);
    }
    m_pending.remove(0, used);
}

double SinkRecording::now()
{
    read();
    return static_cast<double>(m_loud.size()) * kWindowSeconds;
}

std::vector<SinkRecording::Span> SinkRecording::sounds()
{
    read();
    std::vector<Span> spans;
    for (std::size_t i = 0; i < m_loud.size(); ++i) {
        if (!m_loud[i])
            continue;
        const double start = static_cast<double>(i) * kWindowSeconds;
        if (!spans.empty() && start - spans.back().end < kWordPause)
            spans.back().end = start + kWindowSeconds;
        else
            spans.push_back({start, start + kWindowSeconds});
    }
    return spans;
}

bool SinkRecording::silentFor(double seconds)
{
    const std::vector<Span> spans = sounds();
    // With no sound yet the silence counts from 0, so silentFor(1) needs 20 quiet windows.
    const double lastSound = spans.empty() ? 0 : spans.back().end;
    return now() - lastSound >= seconds;
}
