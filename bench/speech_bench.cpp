// How long SpeakName keeps the window's thread, with speech-dispatcher
// running and with no server at its address, and how long the voice then
// takes to hand the name over (or to fail) in the background. Run it inside
// scripts/with-desktop.sh, which starts the server and a sound sink.
#include "platform/speech.h"
#include "speech/voice_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void speakNames(benchmark::State &state, bool expectFailure)
{
    speech::Voice voice(platform::createSpeech);
    int failures = 0;
    double background = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&voice, &speech::Voice::idle, &loop, &QEventLoop::quit);
        const Clock::time_point start = Clock::now();
        speech::SpeakName(voice, QStringLiteral("张三"), QStringLiteral("Chinese (Mandarin, latin as Pinyin)"),
                          [&failures] { ++failures; });
        state.SetIterationTime(secondsSince(start));
        loop.exec();
        background += secondsSince(start);
    }
    state.counters["background_s"] = background / static_cast<double>(state.iterations());
    if (failures != (expectFailure ? static_cast<int>(state.iterations()) : 0))
        state.SkipWithError("the speech service did not behave as this case expects");
}

void BM_SpeakName_ServiceRunning(benchmark::State &state)
{
    qunsetenv("SPEECHD_ADDRESS");
    speakNames(state, false);
}

void BM_SpeakName_ServiceStopped(benchmark::State &state)
{
    // Nothing listens at this address; autospawn is tried and refused.
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + QDir::temp().filePath("rolvex-no-speechd.sock").toLocal8Bit());
    speakNames(state, true);
    qunsetenv("SPEECHD_ADDRESS");
}

} // namespace

BENCHMARK(BM_SpeakName_ServiceRunning)->UseManualTime()->Iterations(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpeakName_ServiceStopped)->UseManualTime()->Iterations(5)->Unit(benchmark::kMicrosecond);

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv); // the voice reports back through the event loop
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
