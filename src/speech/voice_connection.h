#pragma once

#include "platform/speech.h"

#include <memory>

namespace speech {

// The service side of a voice object: its connection is made on first use
// and can be released; any operation on a released connection connects
// again first.
class VoiceConnection
{
public:
    explicit VoiceConnection(std::unique_ptr<platform::Speech> speech);

    platform::SpeechCapabilities capabilities() const { return m_speech->capabilities(); }
    void disconnect();
    // From another thread: the call in progress and every later one fail at once.
    void cutShort();
    std::vector<platform::SpeechVoice> voices();
    void selectVoice(const platform::SpeechVoice &voice);
    void selectUnlisted(const QString &name, const QString &language);
    void speak(const QString &text);
    void warmUp();

private:
    platform::Speech &connected();

    std::unique_ptr<platform::Speech> m_speech;
};

} // namespace speech
