/*
 * Passes each request on to the functions that do the work, together with the voice and the
 * catalogue they need. Called names use one voice and tryouts another, so a preview never replaces
 * a name still waiting in the calling voice. Both draw on the same catalogue.
 */
#include "speech/speaker.h"

#include "platform/messages.h"
#include "speech/voice_output.h"

#include <utility>

namespace speech {

// The factory is also kept in a member, as the previewing voice is made from it later.
Speaker::Speaker(const platform::SpeechFactory &createSpeech, QString cacheFile, platform::Messages &messages,
                 std::function<void(bool serviceSilent)> failed)
    : m_createSpeech(createSpeech)
    , m_messages(messages)
    , m_failed(std::move(failed))
    , m_catalog(createSpeech, std::move(cacheFile))
    , m_callVoice(createSpeech)
{
}

void Speaker::speak(const QString &name, const QString &voiceName)
{
    speakName(m_callVoice, m_catalog, name, voiceName, m_language, [this] {
        // The voice or the listing whose failure this is; the other's last
        // job, should it have failed too, failed the same way.
        m_failed(m_callVoice.foundServiceSilent() || m_catalog.foundServiceSilent());
    });
}

void Speaker::getReady(const QString &voiceName)
{
    warmUpVoice(m_callVoice, m_catalog, voiceName, m_language);
    m_catalog.listWhenQuiet();
}

void Speaker::preview(int position, const QString &entryText)
{
    previewVoiceAt(previewVoice(), m_catalog, position, entryText, m_messages);
}

void Speaker::previewAutomatic()
{
    previewAutomaticVoice(previewVoice(), m_catalog, m_language, m_messages);
}

Voice &Speaker::previewVoice()
{
    // Voice calls the factory in its constructor, so a run that never asks for this voice makes no
    // second speech object for it.
    if (!m_previewVoice)
        m_previewVoice = std::make_unique<Voice>(m_createSpeech);
    return *m_previewVoice;
}

} // namespace speech
