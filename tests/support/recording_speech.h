#pragma once

#include "platform/speech.h"

#include <QStringList>

#include <mutex>

// A speech service for tests: voices can be installed and removed, any step
// can be made to fail, and what was spoken with which voice is recorded.
// Voice objects use it from their worker threads, so all access is locked.
// It must outlive the voice objects made from its factory.
class RecordingSpeechService
{
public:
    enum class Step { None, Connect, Voices, SelectVoice, Speak };

    void install(const QStringList &voices);
    void failAt(Step step);

    // "voice|text" for each text handed over, in order.
    QStringList spoken() const;
    int connections() const;

    platform::SpeechFactory factory();

private:
    friend class RecordingSpeech;
    void check(Step step) const; // throws at the failing step

    mutable std::mutex m_mutex;
    QStringList m_voices;
    Step m_failing = Step::None;
    QStringList m_spoken;
    int m_connections = 0;
};
