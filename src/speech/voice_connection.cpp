#include "speech/voice_connection.h"

namespace speech {

VoiceConnection::VoiceConnection(std::unique_ptr<platform::Speech> speech)
    : m_speech(std::move(speech))
{
}

platform::Speech &VoiceConnection::connected()
{
    if (!m_speech->isConnected())
        m_speech->connect();
    return *m_speech;
}

void VoiceConnection::disconnect()
{
    m_speech->disconnect();
}

QStringList VoiceConnection::voices()
{
    return connected().voices();
}

void VoiceConnection::selectVoice(int position)
{
    connected().selectVoice(position);
}

void VoiceConnection::speak(const QString &text)
{
    connected().speak(text);
}

} // namespace speech
