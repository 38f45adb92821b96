// How soon a called name is heard: from the roll-call command to the first
// sound of the name on the sound server, read from the null sink's monitor
// (at 50 ms resolution), with the program's own window and services and the
// real speech-dispatcher. Run it inside scripts/with-desktop.sh.
//
// BM_FirstCall/<ms>/<kept>: a program just started, whose set.ini has
// speech on with the Pinyin voice, called <ms> after its window shows; with
// <kept> 0 the voices listed by an earlier run are not kept (the first run
// on a machine), with 1 they are.
// BM_LaterCall/<ms>/<kept>: a call <ms> after the previous name was heard to
// its end, on a first run (0) or a usual one (1).
// BM_CallWhileListing/<ms>: on a first run, a call <ms> after the voices
// began to be listed (as when 其它设置 opens, or the calls have paused):
// speech-dispatcher answers once it has listed them.
#include "app/main_window.h"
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
    explicit Program(bool keptVoices = true)
    {
        if (!keptVoices)
            QFile::remove(services.voiceCache);
        else if (!QFile::exists(services.voiceCache))
            keepListing();
        write("set.ini", "[set]\ncantts=1\nshunxu=1\nttsname=Chinese (Mandarin, latin as Pinyin)\n");
        write("data.bak", "张三\n李四\n王五\n赵六\n");
        window = std::make_unique<MainWindow>(services, dir.path());
        window->show();
    }
    // As an earlier run on this machine has left it.
    void keepListing()
    {
        speech::VoiceCatalog catalog(services.speech, services.voiceCache);
        catalog.refresh();
        if (!QTest::qWaitFor([&] { return !catalog.isListing(); }, kHeardWithinMs))
            qWarning("the voices were not listed");
    }
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    QTemporaryDir dir;
    platform::Services services = quietServices();
    std::unique_ptr<MainWindow> window;
};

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

void BM_FirstCall(benchmark::State &state)
{
    SinkRecorder sink;
    if (!startRecording(sink, state))
        return;
    for (auto _ : state) {
        Program program(state.range(1) != 0);
        QTest::qWait(static_cast<int>(state.range(0)));
        report(state, callUntilHeard(*program.window, sink));
    }
}

void BM_LaterCall(benchmark::State &state)
{
    SinkRecorder sink;
    if (!startRecording(sink, state))
        return;
    Program program(state.range(1) != 0);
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
        if (callUntilHeard(*program.window, sink) < 0) {
            state.SkipWithError("the first name was not heard");
            return;
        }
        Drive::speaker(*program.window).voices().refresh();
        QTest::qWait(static_cast<int>(state.range(0)));
        report(state, callUntilHeard(*program.window, sink));
        if (!QTest::qWaitFor([&] { return !Drive::speaker(*program.window).voices().isListing(); }, kHeardWithinMs))
            state.SkipWithError("the listing did not end");
    }
}

} // namespace

// Every call counts: the slowest of the repetitions beside their median.
double slowest(const std::vector<double> &times)
{
    return *std::max_element(times.cbegin(), times.cend());
}

BENCHMARK(BM_FirstCall)
    ->ArgsProduct({{200, 1000}, {0, 1}})
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("max", slowest)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LaterCall)
    ->ArgsProduct({{500, 3000}, {0, 1}})
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("max", slowest)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CallWhileListing)
    ->Arg(100)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ComputeStatistics("max", slowest)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
