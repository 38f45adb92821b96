#pragma once

#include "core/language.h"
#include "speech/voice_catalog.h"

#include <QString>

namespace speech {

// The installed voice that speaks Mandarin Chinese best, judged by its
// language; the first of the best in the listing's order; null when no
// voice speaks Mandarin.
const platform::SpeechVoice *chineseVoice(const VoiceListing &voices);
// The voice that speaks the language best: the Chinese voice for Chinese,
// otherwise the first voice of that language, a base voice before its
// variants; null when none speaks it.
const platform::SpeechVoice *languageVoice(const VoiceListing &voices, const Language &language);
// The voice that speaks where none is set, by the interface's language:
// the voice of that language, or the Chinese one where none speaks it,
// since the names on a list may well be Chinese.
const platform::SpeechVoice *defaultVoice(const VoiceListing &voices, const Language &language);

struct VoiceChoice
{
    // The voice to speak with; null when there is none.
    const platform::SpeechVoice *voice = nullptr;
    // A voice was configured but is not installed, and voice stands in for it.
    bool standIn = false;
};

// The voice that speaks for voiceName (letter case ignored, variants
// included): the configured one when installed; otherwise, with standIns
// (as the service's capabilities say), the default voice for the language.
VoiceChoice chooseVoice(const VoiceListing &voices, const QString &voiceName, bool standIns, const Language &language);

} // namespace speech
