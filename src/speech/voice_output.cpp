#include "speech/voice_output.h"

#include "platform/messages.h"
#include "shell/settings.h"
#include "speech/speech_messages.h"
#include "speech/voice_choice.h"

namespace speech {

namespace {

// A job speaking the text on a fresh connection with that voice.
Voice::Job speakJob(const platform::SpeechVoice &voice, const QString &text)
{
    return [voice, text](VoiceConnection &connection) {
        connection.disconnect();
        connection.selectVoice(voice);
        connection.speak(text);
    };
}

} // namespace

void SpeakName(Voice &mainVoice, VoiceCatalog &catalog, const QString &text, const QString &ttsname,
               std::function<void()> onFailure, std::function<void(const QString &standIn)> onStandIn)
{
    // A listing made for this very call is fresh already.
    const bool listedBefore = catalog.latest().has_value();
    catalog.whenListed(&mainVoice, [&mainVoice, &catalog, text, ttsname, listedBefore,
                                    onFailure = std::move(onFailure), onStandIn = std::move(onStandIn)](bool listed) {
        if (!listed) {
            onFailure();
            return;
        }
        const VoiceChoice choice = chooseVoice(*catalog.latest(), ttsname);
        if (!choice.voice) {
            if (kChineseStandIn)
                onFailure(); // not a word would be heard
            else if (listedBefore)
                catalog.refresh();
            return;
        }
        if (choice.standIn && onStandIn)
            onStandIn(choice.voice->description);
        mainVoice.runInBackground(speakJob(*choice.voice, text), [&catalog, listedBefore, onFailure](bool succeeded) {
            if (!succeeded)
                onFailure();
            else if (listedBefore)
                catalog.refresh();
        });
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

void PreviewVoiceAt(Voice &previewVoice, VoiceCatalog &catalog, int position, const QString &entryText,
                    platform::Messages &messages)
{
    if (position < 0 || entryText.trimmed().isEmpty())
        return;
    const auto failed = [&messages] { messages.messageBox(previewFailedMessage(), messageCaption()); };
    catalog.whenListed(&previewVoice, [&previewVoice, &catalog, entryText, failed](bool listed) {
        // The entry is a description of the list the dialog shows, letter case and all.
        const platform::SpeechVoice *voice =
            listed ? findVoice(*catalog.latest(), entryText, Qt::CaseSensitive) : nullptr;
        if (!voice) {
            failed();
            return;
        }
        previewVoice.runInBackground(speakJob(*voice, QStringLiteral("语音库")), [failed](bool succeeded) {
            if (!succeeded)
                failed();
        });
    });
}

} // namespace speech
