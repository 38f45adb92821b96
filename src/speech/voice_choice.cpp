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

} // namespace

const platform::SpeechVoice *chineseVoice(const VoiceListing &voices)
{
    const platform::SpeechVoice *best = nullptr;
    int bestRank = 0;
    for (const platform::SpeechVoice &voice : voices) {
        const int rank = mandarinRank(voice);
        if (rank > bestRank) {
            best = &voice;
            bestRank = rank;
        }
    }
    return best;
}

VoiceChoice chooseVoice(const VoiceListing &voices, const QString &voiceName, bool standIns)
{
    const bool configured = !voiceName.trimmed().isEmpty();
    if (const platform::SpeechVoice *voice = configured ? findVoice(voices, voiceName) : nullptr)
        return {voice, false};
    if (!standIns)
        return {};
    const platform::SpeechVoice *chinese = chineseVoice(voices);
    return {chinese, chinese && configured};
}

} // namespace speech
