#include "speech/voice_choice.h"

#include <QLocale>
#include <QStringList>

namespace speech {

namespace {

// A language tag in lower case with hyphens ("en-us").
QString normalTag(const QString &tag)
{
    return tag.toLower().replace(u'_', u'-');
}

// How well a voice reads Chinese names: 0 when it does not speak Mandarin.
int mandarinRank(const platform::SpeechVoice &voice)
{
    const QStringList tag = normalTag(voice.language).split(u'-');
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

// How well a voice speaks a language other than Chinese, whose most likely
// tag with a country is likelyTag: 0 when it does not.
int languageRank(const platform::SpeechVoice &voice, const Language &language, const QString &likelyTag)
{
    if (languagePart(voice.language) != language.code())
        return 0;
    // espeak-ng tags no English voice "en", and lists the Caribbean one first.
    const QString tag = normalTag(voice.language);
    const int fit = tag == language.code() ? 3 : tag == likelyTag ? 2 : 1;
    return fit * 2 + (voice.variant ? 0 : 1);
}

enum class Letters
{
    Han,
    Latin,
    Other
};

Letters lettersOf(const QString &name)
{
    bool latin = false;
    for (const char32_t c : name.toUcs4()) {
        if (QChar::script(c) == QChar::Script_Han)
            return Letters::Han;
        latin = latin || (QChar::script(c) == QChar::Script_Latin && QChar::isLetter(c));
    }
    return latin ? Letters::Latin : Letters::Other;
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
    const QString likelyTag = normalTag(QLocale(language.code()).name());
    return best(voices, [&language, &likelyTag](const platform::SpeechVoice &voice) {
        return languageRank(voice, language, likelyTag);
    });
}

const platform::SpeechVoice *defaultVoice(const VoiceListing &voices, const Language &language)
{
    const platform::SpeechVoice *voice = languageVoice(voices, language);
    return voice ? voice : chineseVoice(voices);
}

Language readingLanguage(const QString &name, const Language &interfaceLanguage)
{
    switch (lettersOf(name)) {
    case Letters::Han:
        return Language::chinese();
    case Letters::Latin:
        return QLocale(interfaceLanguage.code()).script() == QLocale::LatinScript ? interfaceLanguage
                                                                                  : Language::english();
    case Letters::Other:
        break;
    }
    return interfaceLanguage;
}

const platform::SpeechVoice *nameVoice(const VoiceListing &voices, const QString &name,
                                       const Language &interfaceLanguage)
{
    const platform::SpeechVoice *voice = languageVoice(voices, readingLanguage(name, interfaceLanguage));
    if (!voice && lettersOf(name) == Letters::Latin)
        voice = languageVoice(voices, Language::english());
    return voice ? voice : defaultVoice(voices, interfaceLanguage);
}

AutomaticVoices automaticVoices(const VoiceListing &voices, const Language &interfaceLanguage)
{
    return {nameVoice(voices, QStringLiteral("汉"), interfaceLanguage),
            nameVoice(voices, QStringLiteral("A"), interfaceLanguage)};
}

VoiceChoice chooseVoice(const VoiceListing &voices, const QString &voiceName, bool standIns, const Language &language,
                        const QString &name)
{
    const bool configured = !voiceName.trimmed().isEmpty();
    if (const platform::SpeechVoice *voice = configured ? findVoice(voices, voiceName) : nullptr)
        return {voice, false};
    if (!standIns)
        return {};
    const platform::SpeechVoice *standIn = nameVoice(voices, name, language);
    return {standIn, standIn && configured};
}

} // namespace speech
