#include "speech/voice_output.h"

#include "platform/messages.h"
#include "shell/settings.h"
#include "speech/speech_messages.h"

namespace speech {

std::optional<int> findVoice(const QStringList &descriptions, const QString &wanted)
{
    for (qsizetype i = 0; i < descriptions.size(); ++i) {
        if (descriptions[i].compare(wanted, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

void SpeakName(Voice &mainVoice, const QString &text, const QString &ttsname, std::function<void()> onFailure)
{
    mainVoice.runInBackground(
        [text, ttsname](VoiceConnection &voice) {
            voice.disconnect();
            const std::optional<int> position = findVoice(voice.voices(), ttsname);
            if (!position)
                return;
            voice.selectVoice(*position);
            voice.speak(text);
        },
        [onFailure = std::move(onFailure)](bool succeeded) {
            if (!succeeded)
                onFailure();
        });
}

void SpeechFailed(SettingsRecord &settings, const QString &directory, platform::Messages &messages)
{
    if (!settings.cantts)
        return; // an earlier call has already switched speech off and said so
    OpenSettings(directory).WriteBool(key::cantts.name, false);
    settings.cantts = false;
    messages.messageBox(missingVoiceMessage(), messageCaption());
}

QStringList ListVoices(Voice &voice)
{
    QStringList descriptions;
    voice.runHere([&descriptions](VoiceConnection &connection) { descriptions = connection.voices(); });
    return descriptions;
}

void PreviewVoiceAt(Voice &previewVoice, int position, const QString &entryText, platform::Messages &messages)
{
    if (position < 0 || entryText.trimmed().isEmpty())
        return;
    previewVoice.runInBackground(
        [position](VoiceConnection &voice) {
            voice.disconnect();
            voice.selectVoice(position);
            voice.speak(QStringLiteral("语音库"));
        },
        [&messages](bool succeeded) {
            if (!succeeded)
                messages.messageBox(previewFailedMessage(), messageCaption());
        });
}

} // namespace speech
