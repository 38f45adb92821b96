// How soon a called name is heard: from the roll-call command to the first
// sound of the name on the sound server, read from the null sink's monitor
// (at 50 ms resolution), with the program's own window and services and the
// real speech-dispatcher. Run it inside scripts/with-desktop.sh.
//
// BM_FirstCall/<ms>/<kept>: a program just started, whose set.ini has
// speech on with the Pinyin voice, called <ms> after its window shows; with
// <kept> 0 the voices listed by an earlier run are not kept (the first run
// on a machine), with 1 they are.
// BM_FirstCallOfFreshService/<ms>/<kept>: the same with speech-dispatcher
// stopped before the program starts, so that the program's first request
// starts it afresh, as the first program that speaks after a login does.
// BM_LaterCall/<ms>/<kept>: a call <ms> after the previous name was heard to
// its end, on a first run (0) or a usual one (1).
// BM_CallWhileListing/<ms>: on a first run, a call <ms> after the voices
// began to be listed (as when 其它设置 opens, or the calls have paused):
// speech-dispatcher answers once it has listed them.
#include "app/main_window.h"
#include "desktop/fresh_speech_service.h"
#include "desktop/sink_recorder.h"
#include "quiet_services.h"
#include "speech/voice_catalog.h"
#include "support/window_driver.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kHeardWithinMs = 30000; // a bound for a broken run only
constexpr double kEndPause = 0.5; // silence this long ends a name

struct Program
{
    // An error leaves the program unstarted, with the reason in error.
    explicit Program(bool keptVoices = true, bool freshService = false)
    {
        if (!keptVoices)
            QFile::remove(services.voiceCache);
        else if (!QFile::exists(services.voiceCache) && !keepListing())
            return;
        // After the listing, which would start the service again.
        if (freshService && !stopSpeechService(&error))
            return;
        write("set.ini", "[set]\ncantts=1\nshunxu=1\nttsname=Chinese (Mandarin, latin as Pinyin)\n");
        write("data.bak", "张三\n李四\n王五\n赵六\n");
        window = std::make_unique<MainWindow>(services, dir.path());
        window->show();
    }
    // As an earlier run on this machine has left it.
    bool keepListing()
    {
        speech::VoiceCatalog catalog(services.speech, services.voiceCache);
        catalog.refresh();
        if (QTest::qWaitFor([&] { return !catalog.isListing(); }, kHeardWithinMs))
            return true;
        error = QStringLiteral("the voices were not listed");
        return false;
    }
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    QTemporaryDir dir;
    platform::Services services = quietServices();
    QString error;
    std::unique_ptr<MainWindow> window;
};

// Whether the program has started; a benchmark whose program has not is
// skipped.
bool started(const Program &program, benchmark::State &state)
{
    if (program.window)
        return true;
    state.SkipWithError(program.error.toStdString().c_str());
    return false;
}

// Starts recording the sink's monitor; a benchmark that cannot is skipped.
bool startRecording(SinkRecorder &sink, benchmark::State &state)
{
    if (sink.start())
        return true;
    state.SkipWithError(sink.error().toStdString().c_str());
    return false;
}

// Seconds from the call to the first sound after it; negative when none came.
double callUntilHeard(MainWindow &window, SinkRecorder &sink)
{
    const double called = sink.now();
    window.callName();
    if (!QTest::qWaitFor([&] { return !sink.sounds().empty() && sink.sounds().back().start >= called; },
                         kHeardWithinMs))
        return -1;
    const double heard = sink.sounds().back().start;
    if (!QTest::qWaitFor([&] { return sink.silentFor(kEndPause); }, kHeardWithinMs))
        return -1;
    return heard - called;
}

void report(benchmark::State &state, double seconds)
{
    if (seconds < 0)
        state.SkipWithError("the name was not heard");
    else
        state.SetIterationTime(seconds);
}

void firstCall(benchmark::State &state, bool freshService)
{
    SinkRecorder sink;
    if (!startRecording(sink, state))
        return;
    for (auto _ : state) {
        Program program(state.range(1) != 0, freshService);
        if (!started(program, state))
            return;
        QTest::qWait(static_cast<int>(state.range(0)));
        report(state, callUntilHeard(*program.window, sink));
    }
}

void BM_FirstCall(benchmark::State &state)
{
    firstCall(state, false);
}

void BM_FirstCallOfFreshService(benchmark::State &state)
{
    firstCall(state, true);
}

void BM_LaterCall(benchmark::State &state)
{
    SinkRecorder sink;
    if (!startRecording(sink, state))
        return;
    Program program(state.range(1) != 0);
    if (!started(program, state))
        return;
    if (callUntilHeard(*program.window, sink) < 0) {
        state.SkipWithError("the first name was not heard");
        return;
    }
    for (auto _ : state) {
        QTest::qWait(static_cast<int>(state.range(0)));
        report(state, callUntilHeard(*program.window, sink));
    }
}

void BM_CallWhileListing(benchmark::State &state)
{
    SinkRecorder sink;
    if (!startRecording(sink, state))
        return;
    for (auto _ : state) {
        Program program(false);
        if (!started(program, state))
            return;
        if (callUntilHeard(*program.window, sink) < 0) {
            state.SkipWithError("the first name was not heard");
            return;
        }
        program.window->optionsDialogContext().speaker.voices().refresh(); // as the options dialog opening does
        QTest::qWait(static_cast<int>(state.range(0)));
        report(state, callUntilHeard(*program.window, sink));
        if (!QTest::qWaitFor([&] { return !program.window->speaker().voices().isListing(); }, kHeardWithinMs))
            state.SkipWithError("the listing did not end");
    }
}

} // namespace

// Every call counts: the slowest of the repetitions beside their median.
double slowest(const std::vector<double> &times)
{
    return *std::max_element(times.cbegin(), times.cend());
}

// One call per run, timed on the sink's monitor.
void timedBySink(benchmark::internal::Benchmark *registered)
{
    registered->UseManualTime()
        ->Iterations(1)
        ->ComputeStatistics("max", slowest)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FirstCall)->ArgsProduct({{200, 1000}, {0, 1}})->Apply(timedBySink)->Repetitions(5);
BENCHMARK(BM_FirstCallOfFreshService)->ArgsProduct({{0, 1500}, {0, 1}})->Apply(timedBySink)->Repetitions(5);
BENCHMARK(BM_LaterCall)->ArgsProduct({{500, 3000}, {0, 1}})->Apply(timedBySink)->Repetitions(5);
BENCHMARK(BM_CallWhileListing)->Arg(100)->Apply(timedBySink)->Repetitions(3);
