#include "speech/voice_output.h"

#include "core/app_error.h"
#include "core/options_file.h"
#include "platform/messages.h"
#include "speech/speech_messages.h"
#include "speech/voice_choice.h"

#include <QCoreApplication>

#include <memory>
#include <optional>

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

struct Call
{
    QString text;
    QString voiceName;
    Language language;
    std::function<void()> onFailure;
};

// Tells, once the voices are listed, that none speaks Chinese when the
// listing says so of a call spoken before it. A later call tells it itself.
void failOnceListedWithoutVoice(Voice &mainVoice, VoiceCatalog &catalog, const std::shared_ptr<const Call> &call,
                                quint64 request)
{
    QObject::connect(
        &catalog, &VoiceCatalog::listingEnded, &mainVoice,
        [&mainVoice, &catalog, call, request](bool listed) {
            if (listed && mainVoice.isLatest(request) &&
                !chooseVoice(*catalog.latest(), call->voiceName, catalog.capabilities().chineseStandIn, call->language,
                             call->text)
                     .voice)
                call->onFailure();
        },
        Qt::SingleShotConnection);
}

// Speaks the call's name at once with the voice the service chooses for the
// configured name, without the listing that would hold the name up for
// seconds, and lists the voices afresh once the calls pause.
void speakUnlisted(Voice &mainVoice, VoiceCatalog &catalog, const std::shared_ptr<const Call> &call, quint64 request)
{
    mainVoice.runInBackground(
        [name = call->voiceName.trimmed(), language = readingLanguage(call->text, call->language).code(),
         text = call->text](VoiceConnection &connection) {
            connection.disconnect();
            connection.selectUnlisted(name, language);
            connection.speak(text);
        },
        [call](bool succeeded) {
            if (!succeeded)
                call->onFailure();
        });
    failOnceListedWithoutVoice(mainVoice, catalog, call, request);
    catalog.listAfreshWhenQuiet();
}

// A listing kept from an earlier run may predate the installation of the
// configured voice, or of a Chinese one: the service is asked before another
// voice, or none, speaks.
bool mayPredateTheVoice(const VoiceChoice &choice, const VoiceCatalog &catalog)
{
    return (!choice.voice || choice.standIn) && !catalog.isFresh();
}

// Speaks the call's name once the catalog has a listing, unless a later
// call has come meanwhile.
void speakListed(Voice &mainVoice, VoiceCatalog &catalog, const std::shared_ptr<const Call> &call, quint64 request,
                 bool listed, bool listedForIt)
{
    if (!mainVoice.isLatest(request))
        return; // only the name on screen is spoken
    if (!listed) {
        call->onFailure();
        return;
    }
    const platform::SpeechCapabilities &service = mainVoice.capabilities();
    const VoiceChoice choice =
        chooseVoice(*catalog.latest(), call->voiceName, service.chineseStandIn, call->language, call->text);
    if (mayPredateTheVoice(choice, catalog)) {
        if (service.speakBeforeListing) {
            speakUnlisted(mainVoice, catalog, call, request);
            return;
        }
        catalog.whenListedAfresh(&mainVoice, [&mainVoice, &catalog, call, request](bool listed) {
            speakListed(mainVoice, catalog, call, request, listed, true);
        });
        return;
    }
    const bool listAfterwards = service.listAfterEachCall && !listedForIt;
    if (!choice.voice) {
        if (service.chineseStandIn)
            call->onFailure(); // not a word would be heard
        else if (listAfterwards)
            catalog.refresh();
        return;
    }
    mainVoice.runInBackground(speakJob(*choice.voice, call->text), [&catalog, call, listAfterwards](bool succeeded) {
        if (!succeeded)
            call->onFailure();
        else if (listAfterwards)
            catalog.refresh();
    });
}

// Speaks the call's name: at once with the voice the latest listing gives,
// or the service's choice where there is none; otherwise once listed.
void speak(Voice &mainVoice, VoiceCatalog &catalog, const std::shared_ptr<const Call> &call, quint64 request)
{
    if (mainVoice.capabilities().speakBeforeListing && !catalog.latest()) {
        speakUnlisted(mainVoice, catalog, call, request);
        return;
    }
    // A listing made for this very call is fresh already.
    const bool listedForIt = !catalog.latest();
    catalog.whenListed(&mainVoice, [&mainVoice, &catalog, call, request, listedForIt](bool listed) {
        speakListed(mainVoice, catalog, call, request, listed, listedForIt);
    });
}

// Speaks the sample with the voice pick finds in the latest listing, or
// tells that it cannot.
void previewWith(Voice &previewVoice, VoiceCatalog &catalog, platform::Messages &messages,
                 std::function<const platform::SpeechVoice *(const VoiceListing &, const QString &sample)> pick)
{
    const auto failed = [&messages] { messages.messageBox(previewFailedMessage(), messageCaption()); };
    catalog.whenListed(&previewVoice, [&previewVoice, &catalog, pick, failed](bool listed) {
        //: Spoken aloud as a sample of the chosen voice
        const QString sample = QCoreApplication::translate("VoicePreview", "语音库");
        const platform::SpeechVoice *voice = listed ? pick(*catalog.latest(), sample) : nullptr;
        if (!voice) {
            failed();
            return;
        }
        previewVoice.runInBackground(speakJob(*voice, sample), [failed](bool succeeded) {
            if (!succeeded)
                failed();
        });
    });
}

// The warm-up with the kept listing read.
void warmUpListed(Voice &mainVoice, const VoiceCatalog &catalog, const QString &voiceName, const Language &language)
{
    const platform::SpeechCapabilities &service = mainVoice.capabilities();
    // The voice speakName selects without waiting for a listing; with none
    // chosen, that of a name in no particular letters. Which voice is loaded
    // matters little: a service that has loaded one switched to another
    // without delay (measured with espeak-ng).
    const VoiceChoice choice = catalog.latest()
                                   ? chooseVoice(*catalog.latest(), voiceName, service.chineseStandIn, language, {})
                                   : VoiceChoice{};
    std::optional<platform::SpeechVoice> listed;
    if (choice.voice && !mayPredateTheVoice(choice, catalog))
        listed = *choice.voice;
    mainVoice.runInBackground(
        [listed, name = voiceName.trimmed(), unlisted = language.code()](VoiceConnection &connection) {
            connection.disconnect();
            if (listed)
                connection.selectVoice(*listed);
            else
                connection.selectUnlisted(name, unlisted);
            connection.warmUp();
        },
        {});
}

} // namespace

void speakName(Voice &mainVoice, VoiceCatalog &catalog, const QString &text, const QString &voiceName,
               const Language &language, std::function<void()> onFailure)
{
    const auto call = std::make_shared<const Call>(Call{text, voiceName, language, std::move(onFailure)});
    const quint64 request = mainVoice.newRequest();
    // A call that comes before the kept listing has been read waits for it
    // (milliseconds), so that it speaks with the voice that listing gives.
    catalog.whenKeptRead(voiceName, &mainVoice, [&mainVoice, &catalog, call, request] {
        if (!mainVoice.isLatest(request))
            return;
        if (mainVoice.capabilities().listAfterEachCall || !catalog.isListing()) {
            speak(mainVoice, catalog, call, request);
            return;
        }
        // speech-dispatcher answers no one while it lists the voices, under
        // load for longer than a request may wait before it counts as failed.
        QObject::connect(
            &catalog, &VoiceCatalog::listingEnded, &mainVoice,
            [&mainVoice, &catalog, call, request] {
                if (mainVoice.isLatest(request))
                    speak(mainVoice, catalog, call, request);
            },
            Qt::SingleShotConnection);
    });
}

void warmUpVoice(Voice &mainVoice, VoiceCatalog &catalog, const QString &voiceName, const Language &language)
{
    if (!mainVoice.capabilities().warmUpAtStart)
        return;
    catalog.whenKeptRead(voiceName, &mainVoice, [&mainVoice, &catalog, voiceName, language] {
        warmUpListed(mainVoice, catalog, voiceName, language);
    });
}

void speechFailed(Options &settings, const QString &directory, platform::Messages &messages, bool serviceSilent)
{
    if (!settings.speakNames)
        return; // an earlier call has already switched speech off and said so
    // Off first, so that a settings file that cannot be written is told once
    // and not again at every later call; the user hears why speech stopped
    // either way.
    settings.speakNames = false;
    std::optional<AppError> refusedWrite;
    try {
        OptionsFile(directory).writeSpeechOff();
    } catch (const AppError &error) {
        refusedWrite = error;
    }
    messages.messageBox(serviceSilent ? serviceSilentMessage() : missingVoiceMessage(), messageCaption());
    if (refusedWrite)
        throw *refusedWrite;
}

void previewVoiceAt(Voice &previewVoice, VoiceCatalog &catalog, int position, const QString &entryText,
                    platform::Messages &messages)
{
    if (position < 0 || entryText.trimmed().isEmpty())
        return;
    // The entry is a description of the list the dialog shows, letter case and all.
    previewWith(previewVoice, catalog, messages, [entryText](const VoiceListing &voices, const QString &) {
        return findVoice(voices, entryText, Qt::CaseSensitive);
    });
}

void previewAutomaticVoice(Voice &previewVoice, VoiceCatalog &catalog, const Language &language,
                           platform::Messages &messages)
{
    previewWith(previewVoice, catalog, messages, [language](const VoiceListing &voices, const QString &sample) {
        return nameVoice(voices, sample, language);
    });
}

} // namespace speech
