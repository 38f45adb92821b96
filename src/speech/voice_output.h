#pragma once

#include "core/language.h"
#include "speech/voice.h"
#include "speech/voice_catalog.h"

#include <QString>

#include <functional>

struct Options;

namespace platform {
class Messages;
}

namespace speech {

// Speaks a called name with the voice chosen for voiceName, or where none
// is set with the voice for the letters the name is written in (see
// chooseVoice), and returns at once; how depends on the service's
// capabilities. The voice is looked up in the catalog's latest listing, also
// one kept from an earlier run, and selected by its service name on a fresh
// connection. A service that speaks before listing (speech-dispatcher), with
// no listing at all, or one kept from an earlier run that lacks the
// configured voice or any voice for the name, is asked for the voice of that
// name, or else for its voice of the name's reading language
// (readingLanguage), and the voices are listed afresh once the calls pause;
// if that listing shows no voice that can read the name, that is told then.
// There a call made while the voices are being listed speaks once the
// listing has ended, as speech-dispatcher answers no one meanwhile. With a
// service that lists first (SAPI) a call that finds the voice missing from
// the listing, or finds no listing, waits (in the background) for the voices
// to be listed. A call made while another waits takes its place, and each
// name is spoken on a connection of its own, which ends the one before: only
// the name on screen is spoken. A service that lists at once has the voices
// listed afresh after each call. onFailure runs when the service fails, and
// with stand-ins also when no voice can speak the name. A voice standing in
// for a configured one that is not installed is not told at a call: the
// options dialog says so under its voice list. Without stand-ins a
// configured voice that is not installed leaves the name silent.
void speakName(Voice &mainVoice, VoiceCatalog &catalog, const QString &text, const QString &voiceName,
               const Language &language, std::function<void()> onFailure);

// Has the service make the voice that the next call of voiceName will speak
// with ready, in the background and without a sound, where it loads a voice
// at its first use: that held the first name of a freshly started
// speech-dispatcher up by more than a second. A
// call made meanwhile waits for the request to be handed over, not for the
// voice to load. A failure is left to that call to tell.
void warmUpVoice(Voice &mainVoice, VoiceCatalog &catalog, const QString &voiceName, const Language &language);

// What a failure of speaking a name does: speech goes off in memory and in
// set.ini, and the missing-voice message is shown, once.
void speechFailed(Options &settings, const QString &directory, platform::Messages &messages, bool serviceSilent);

// Speaks "语音库" with the voice of the settings dialog's selected entry,
// unless nothing is selected (position -1) or the entry is blank. A failure,
// also a voice no longer installed, is told in a message box and changes
// nothing.
void previewVoiceAt(Voice &previewVoice, VoiceCatalog &catalog, int position, const QString &entryText,
                    platform::Messages &messages);
// Speaks "语音库" (in the interface's language) with the voice that reads it
// where no voice is chosen, as the settings dialog's automatic entry does;
// failures as above.
void previewAutomaticVoice(Voice &previewVoice, VoiceCatalog &catalog, const Language &language,
                           platform::Messages &messages);

} // namespace speech
