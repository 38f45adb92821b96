/*
 * Passes calls on to the one platform::Speech it owns, the service operations through connected(),
 * disconnect() and cutShort() directly, so that neither connects first.
 */
#include "speech/voice_connection.h"

namespace speech {

VoiceConnection::VoiceConnection(std::unique_ptr<platform::Speech> speech)
    : m_speech(std::move(speech))
{
}

platform::Speech &VoiceConnection::connected()
{
    // Checked at each operation: after disconnect(), selectVoice() connects anew, and a following
    // speak() uses that connection while it lasts.
    if (!m_speech->isConnected())
        m_speech->connect();
    return *m_speech;
}

void VoiceConnection::disconnect()
{
    m_speech->disconnect();
}

void VoiceConnection::cutShort()
{
    m_speech->cutShort();
}

std::vector<platform::SpeechVoice> VoiceConnection::voices()
{
    return connected().voices();
}

void VoiceConnection::selectVoice(const platform::SpeechVoice &voice)
{
    connected().selectVoice(voice);
}

void VoiceConnection::selectUnlisted(const QString &name, const QString &language)
{
    connected().selectUnlisted(name, language);
}

void VoiceConnection::speak(const QString &text)
{
    connected().speak(text);
}

void VoiceConnection::warmUp()
{
    connected().warmUp();
}

} // namespace speech
