#pragma once

#include "platform/speech.h"

#include <QStringList>

#include <condition_variable>
#include <mutex>

// What speech-dispatcher and SAPI say they can do: a test on any system can
// have the recording service work either way.
inline constexpr platform::SpeechCapabilities kSpeechDispatcherCapabilities{
    .chineseStandIn = true, .listAfterEachCall = false, .speakBeforeListing = true, .warmUpAtStart = true};
inline constexpr platform::SpeechCapabilities kSapiCapabilities{
    .chineseStandIn = false, .listAfterEachCall = true, .speakBeforeListing = false, .warmUpAtStart = false};

// A speech service for tests: voices can be installed and removed, any step
// can be made to fail, listings can be held up, and what was spoken with
// which voice is recorded. Voice objects use it from their worker threads,
// so all access is locked. It must outlive the voice objects made from its
// factory.
class RecordingSpeechService
{
public:
    enum class Step
    {
        None,
        Connect,
        Voices,
        SelectVoice,
        Speak
    };

    // Voice descriptions in the service's order; as with espeak-ng, one with
    // a "+" in it is a variant ("English+Adam"). languages gives the first
    // voices' language tags; the others have none.
    void install(const QStringList &voices, const QStringList &languages = {});
    void failAt(Step step);
    // While held, a listing waits (on its worker thread) until released.
    void holdListings(bool held);
    // What the service says it can do, for voice objects made from now on;
    // at first those of this system's service.
    void setCapabilities(const platform::SpeechCapabilities &capabilities);

    // "voice|text" for each text handed over, in order.
    QStringList spoken() const;
    // The voice of each warm-up, in order.
    QStringList warmedUp() const;
    int connections() const;
    int listings() const; // started ones
    int unlistedChoices() const; // voices chosen without a listing

    platform::SpeechFactory factory();

private:
    friend class RecordingSpeech;
    void check(Step step) const; // throws at the failing step

    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    QStringList m_voices;
    QStringList m_languages;
    platform::SpeechCapabilities m_capabilities = platform::createSpeech()->capabilities();
    Step m_failing = Step::None;
    bool m_held = false;
    QStringList m_spoken;
    QStringList m_warmedUp;
    int m_connections = 0;
    int m_listings = 0;
    int m_unlistedChoices = 0;
};
