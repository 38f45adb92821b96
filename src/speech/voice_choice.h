#pragma once

#include "speech/voice_catalog.h"

#include <QString>

namespace speech {

// The installed voice that speaks Mandarin Chinese best, judged by its
// language; the first of the best in the listing's order; null when no
// voice speaks Mandarin.
const platform::SpeechVoice *chineseVoice(const VoiceListing &voices);

struct VoiceChoice
{
    // The voice to speak with; null when there is none.
    const platform::SpeechVoice *voice = nullptr;
    // A voice was configured but is not installed, and voice stands in for it.
    bool standIn = false;
};

// The voice that speaks for voiceName (letter case ignored, variants
// included): the configured one when installed; otherwise, with standIns
// (as the service's capabilities say), the Chinese voice.
VoiceChoice chooseVoice(const VoiceListing &voices, const QString &voiceName, bool standIns);

} // namespace speech
