#pragma once

#include "core/language.h"
#include "platform/speech.h"
#include "speech/voice.h"
#include "speech/voice_catalog.h"

#include <QString>

#include <functional>
#include <memory>

namespace platform {
class Messages;
}

namespace speech {

// The program's speech: the installed voices, the voice that reads the
// called names and the options dialog's voice that tries one out, each
// working in the background.
class Speaker
{
public:
    // cacheFile keeps the voice listing between runs; failed runs when a
    // called name cannot be spoken (see speakName), and says whether the
    // service, installed, did not answer.
    Speaker(const platform::SpeechFactory &createSpeech, QString cacheFile, platform::Messages &messages,
            std::function<void(bool serviceSilent)> failed);

    VoiceCatalog &voices() { return m_catalog; }
    const VoiceCatalog &voices() const { return m_catalog; }

    // Reads a called name with the voice chosen for voiceName, or where none
    // is, with the voice for its letters, and returns at once.
    void speak(const QString &name, const QString &voiceName);
    // Makes speaking the names of voiceName ready as the window first shows:
    // the voice is loaded at once, the voices are listed once the service
    // has been left alone (when no listing is kept).
    void getReady(const QString &voiceName);
    // The interface's language, on which the voice for a name's letters
    // depends where none is set (see readingLanguage).
    void setLanguage(const Language &language) { m_language = language; }
    const Language &language() const { return m_language; }
    // Tries out the voice of the options dialog's entry at the position.
    void preview(int position, const QString &entryText);
    // Tries out the voice that reads the sample where none is chosen.
    void previewAutomatic();

    // Whether the calling voice still works on a name.
    bool speaking() const { return m_callVoice.busy(); }
    // The previewing voice, made on first use and kept for the run.
    Voice &previewVoice();

private:
    platform::SpeechFactory m_createSpeech;
    platform::Messages &m_messages;
    std::function<void(bool serviceSilent)> m_failed;
    VoiceCatalog m_catalog;
    Voice m_callVoice;
    std::unique_ptr<Voice> m_previewVoice;
    Language m_language = Language::chinese();
};

} // namespace speech
