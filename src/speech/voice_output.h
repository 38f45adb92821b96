#pragma once

#include "speech/voice.h"
#include "speech/voice_catalog.h"

#include <QString>

#include <functional>

struct Options;

namespace platform {
class Messages;
}

namespace speech {

// SAPI lists its voices in milliseconds, so the Windows program lists them
// afresh after each call and notices a voice installed or removed by the
// next one; speech-dispatcher takes seconds and answers no one meanwhile.
#ifdef Q_OS_WIN
inline constexpr bool kListAfterEachCall = true;
#else
inline constexpr bool kListAfterEachCall = false;
#endif

// Speaks a called name with the voice chosen for voiceName (see chooseVoice)
// and returns at once. The voice is looked up in the catalog's latest
// listing, also one kept from an earlier run, and selected by its service
// name on a fresh connection. Only a call that finds no listing, or finds
// the voice missing from one kept from an earlier run, waits (in the
// background) for the voices to be listed; a call made meanwhile takes its
// place, so that only the name on screen is spoken. On Windows the voices
// are listed afresh after each call (kListAfterEachCall).
// onFailure runs when the service fails, and on Linux also when no voice
// can speak the name; onStandIn, with the voice's description, when a voice
// stands in for a configured one that is not installed. On Windows a
// configured voice that is not installed leaves the name silent.
void speakName(Voice &mainVoice, VoiceCatalog &catalog, const QString &text, const QString &voiceName,
               std::function<void()> onFailure, std::function<void(const QString &standIn)> onStandIn = {});

// What a failure of speaking a name does: speech goes off in memory and in
// set.ini, and the missing-voice message is shown, once.
void speechFailed(Options &settings, const QString &directory, platform::Messages &messages);

// Speaks "语音库" with the voice of the settings dialog's selected entry,
// unless nothing is selected (position -1) or the entry is blank. A failure,
// also a voice no longer installed, is told in a message box and changes
// nothing.
void previewVoiceAt(Voice &previewVoice, VoiceCatalog &catalog, int position, const QString &entryText,
                    platform::Messages &messages);

} // namespace speech
