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
// otherwise the first voice of that language, one tagged with the language
// alone before one of its most likely country ("en-US" for English) before
// any other, a base voice before its variants; null when none speaks it.
const platform::SpeechVoice *languageVoice(const VoiceListing &voices, const Language &language);
// The voice of the interface's language, or the Chinese one where none
// speaks it, since the names on a list may well be Chinese.
const platform::SpeechVoice *defaultVoice(const VoiceListing &voices, const Language &language);

// The language a name is read in where no voice is chosen, by the letters
// it is written in, whatever the interface's language:
// - Chinese for a name with any Han character. A Mandarin voice reads a
//   Latin word beside the characters as well (espeak-ng's Pinyin voice reads
//   "Tom" in English, "Li" as Pinyin), while a voice of another language
//   says "Chinese letter" for each character and spells the Latin letters
//   around them.
// - For a name in Latin letters, the interface's language where that is
//   written in Latin letters, otherwise English.
// - The interface's language for any other (other letters, digits alone).
Language readingLanguage(const QString &name, const Language &interfaceLanguage);
// The voice that reads the name where none is chosen: the voice of its
// reading language; where none speaks that, for Latin letters the English
// one; otherwise the default voice of the interface's language; null when
// none of them is installed.
const platform::SpeechVoice *nameVoice(const VoiceListing &voices, const QString &name,
                                       const Language &interfaceLanguage);

// The voices nameVoice reads Chinese names and names in Latin letters with,
// null where none can; for the options dialog to show.
struct AutomaticVoices
{
    const platform::SpeechVoice *han = nullptr;
    const platform::SpeechVoice *latin = nullptr;

    bool any() const { return han || latin; }
};
AutomaticVoices automaticVoices(const VoiceListing &voices, const Language &interfaceLanguage);

struct VoiceChoice
{
    // The voice to speak with; null when there is none.
    const platform::SpeechVoice *voice = nullptr;
    // A voice was configured but is not installed, and voice stands in for it.
    bool standIn = false;
};

// The voice that reads the name for voiceName (letter case ignored, variants
// included): the configured one when installed; otherwise, with standIns
// (as the service's capabilities say), the voice for the name (nameVoice).
VoiceChoice chooseVoice(const VoiceListing &voices, const QString &voiceName, bool standIns, const Language &language,
                        const QString &name);

} // namespace speech
