#include "speech/voice_choice.h"

#include <QStringList>

namespace speech {

namespace {

// How well a voice reads Chinese names: 0 when it does not speak Mandarin.
int mandarinRank(const platform::SpeechVoice &voice)
{
    const QStringList tag = voice.language.toLower().replace(u'_', u'-').split(u'-');
    const bool mandarin =
        tag[0] == u"cmn" ||
        (tag[0] == u"zh" &&
         (tag.size() == 1 || !QStringList{"yue", "hak", "nan", "wuu", "gan", "hsn"}.contains(tag[1])));
    if (!mandarin)
        return 0;
    // espeak-ng's plain Mandarin voice reads Latin letters and tone digits as
    // English and mispronounces many characters; its Pinyin voice does not.
    const bool espeakPlain = voice.module.startsWith(u"espeak") && tag.size() == 1 && tag[0] == u"cmn";
    const int quality = espeakPlain ? 1 : 2;
    // A base voice before its variants.
    return quality * 2 + (voice.variant ? 0 : 1);
}

// The first of the voices ranked highest; null when all rank 0.
template <typename Rank>
const platform::SpeechVoice *best(const VoiceListing &voices, Rank rank)
{
    const platform::SpeechVoice *found = nullptr;
    int foundRank = 0;
    for (const platform::SpeechVoice &voice : voices) {
        if (const int r = rank(voice); r > foundRank) {
            found = &voice;
            foundRank = r;
        }
    }
    return found;
}

} // namespace

const platform::SpeechVoice *chineseVoice(const VoiceListing &voices)
{
    return best(voices, mandarinRank);
}

const platform::SpeechVoice *languageVoice(const VoiceListing &voices, const Language &language)
{
    if (language.isChinese())
        return chineseVoice(voices);
    return best(voices, [&language](const platform::SpeechVoice &voice) {
        return languagePart(voice.language) == language.code() ? 1 + (voice.variant ? 0 : 1) : 0;
    });
}

const platform::SpeechVoice *defaultVoice(const VoiceListing &voices, const Language &language)
{
    const platform::SpeechVoice *voice = languageVoice(voices, language);
    return voice ? voice : chineseVoice(voices);
}

VoiceChoice chooseVoice(const VoiceListing &voices, const QString &voiceName, bool standIns, const Language &language)
{
    const bool configured = !voiceName.trimmed().isEmpty();
    if (const platform::SpeechVoice *voice = configured ? findVoice(voices, voiceName) : nullptr)
        return {voice, false};
    if (!standIns)
        return {};
    const platform::SpeechVoice *standIn = defaultVoice(voices, language);
    return {standIn, standIn && configured};
}

} // namespace speech
