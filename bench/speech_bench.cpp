// How soon a called name reaches the speech service, and what the settings
// dialog's voice list costs. The reported time of the speakName cases runs
// from the call to the moment the window learns that the voice has handed
// the name to speech-dispatcher (or that it failed); window_ms is how long
// speakName itself keeps the window's thread. Run it inside
// scripts/with-desktop.sh, which starts the server and a sound sink.
#include "dialogs/voice_box.h"
#include "platform/speech.h"
#include "speech/voice_output.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

const QString kPinyin = QStringLiteral("Chinese (Mandarin, latin as Pinyin)");

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs the event loop until the catalog has no listing running.
void waitForListing(speech::VoiceCatalog &catalog)
{
    while (catalog.isListing()) {
        QEventLoop loop;
        QObject::connect(&catalog, &speech::VoiceCatalog::listingEnded, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

struct Call
{
    double handedOver; // seconds
    double window; // seconds
    bool failed = false;
};

Call speakName(speech::Voice &voice, speech::VoiceCatalog &catalog)
{
    Call call{};
    QEventLoop loop;
    QObject::connect(&voice, &speech::Voice::idle, &loop, &QEventLoop::quit);
    const Clock::time_point start = Clock::now();
    speech::speakName(voice, catalog, QStringLiteral("张三"), kPinyin, Language::chinese(), [&] {
        call.failed = true;
        loop.quit();
    });
    call.window = secondsSince(start);
    loop.exec();
    call.handedOver = secondsSince(start);
    return call;
}

enum class Listing
{
    None,
    Earlier,
    EarlierBeingRefreshed
};

void speakNames(benchmark::State &state, Listing listing, bool expectFailure)
{
    speech::Voice voice(platform::createSpeech);
    std::optional<speech::VoiceCatalog> catalog;
    if (listing != Listing::None) {
        catalog.emplace(platform::createSpeech);
        catalog->refresh();
        waitForListing(*catalog);
    }
    double window = 0;
    int failures = 0;
    for (auto _ : state) {
        if (listing == Listing::None)
            catalog.emplace(platform::createSpeech); // the run's first call
        else if (listing == Listing::Earlier)
            waitForListing(*catalog); // calls far enough apart
        else
            catalog->refresh(); // as when the options dialog has just opened
        const Call call = speakName(voice, *catalog);
        state.SetIterationTime(call.handedOver);
        window += call.window;
        failures += call.failed ? 1 : 0;
        if (listing == Listing::None)
            waitForListing(*catalog);
    }
    waitForListing(*catalog);
    state.counters["window_ms"] = 1000 * window / static_cast<double>(state.iterations());
    if (failures != (expectFailure ? static_cast<int>(state.iterations()) : 0))
        state.SkipWithError("the speech service did not behave as this case expects");
}

void BM_SpeakName_FirstCall(benchmark::State &state)
{
    speakNames(state, Listing::None, false);
}

void BM_SpeakName_LaterCall(benchmark::State &state)
{
    speakNames(state, Listing::Earlier, false);
}

// A call while the voices are listed afresh (the server is busy with it).
void BM_SpeakName_LaterCallWhileListing(benchmark::State &state)
{
    speakNames(state, Listing::EarlierBeingRefreshed, false);
}

void BM_SpeakName_ServiceStopped(benchmark::State &state)
{
    // Nothing listens at this address; autospawn is tried and refused.
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + QDir::temp().filePath("rolvex-no-speechd.sock").toLocal8Bit());
    speakNames(state, Listing::None, true);
    qunsetenv("SPEECHD_ADDRESS");
}

// The settings dialog's voice list: the reported time is how long filling it
// keeps the window's thread; filled_s is the time until the fresh listing
// shows in it; entries is its size, voices the number listed.
void dialogList(benchmark::State &state, bool listedEarlier)
{
    speech::VoiceCatalog catalog(platform::createSpeech);
    if (listedEarlier) {
        catalog.refresh();
        waitForListing(catalog);
    }
    double filled = 0;
    int entries = 0;
    for (auto _ : state) {
        QComboBox box;
        QLabel note(&box);
        const Clock::time_point start = Clock::now();
        fillVoiceBox(box, note, catalog, kPinyin, Language::chinese());
        state.SetIterationTime(secondsSince(start));
        waitForListing(catalog);
        filled += secondsSince(start);
        entries = box.count();
    }
    state.counters["filled_s"] = filled / static_cast<double>(state.iterations());
    state.counters["entries"] = entries;
    state.counters["voices"] = catalog.latest() ? static_cast<double>(catalog.latest()->size()) : 0;
    if (!catalog.latest() || entries == 0)
        state.SkipWithError("no voices listed");
}

void BM_DialogList_ListedEarlier(benchmark::State &state)
{
    dialogList(state, true);
}

void BM_DialogList_FirstListing(benchmark::State &state)
{
    dialogList(state, false);
}

} // namespace

BENCHMARK(BM_SpeakName_FirstCall)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpeakName_LaterCall)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpeakName_LaterCallWhileListing)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpeakName_ServiceStopped)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DialogList_ListedEarlier)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DialogList_FirstListing)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
