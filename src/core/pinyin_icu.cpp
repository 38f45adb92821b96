#include "core/pinyin.h"

#include <QString>

#include <unicode/utrans.h>

#include <memory>

namespace pinyin {

namespace {

using Transliterator = std::unique_ptr<UTransliterator, decltype(&utrans_close)>;

// Latin letters as plain ASCII (Müller as Muller); then Han to Latin with
// family names read as such, its ü written v as pinyin is typed, and its
// tones dropped.
const char16_t kSpelling[] = u":: Latin-ASCII ; :: Han-Latin/Names ; :: NFD ; u \u0308 > v ; "
                             u":: [:Nonspacing Mark:] Remove ; :: NFC ;";

Transliterator openTransliterator()
{
    UParseError parseError{};
    UErrorCode status = U_ZERO_ERROR;
    UTransliterator *opened = utrans_openU(u"Rolvex-Pinyin", -1, UTRANS_FORWARD, kSpelling, -1, &parseError, &status);
    if (U_FAILURE(status))
        opened = nullptr; // ICU's data is missing: nothing is spelt
    return {opened, &utrans_close};
}

UTransliterator *transliterator()
{
    static const Transliterator opened = openTransliterator();
    return opened.get();
}

QString transliterated(QStringView name)
{
    QString text = name.toString();
    UTransliterator *spelling = transliterator();
    if (!spelling)
        return {};
    // Room for the longest spelling of a Chinese character; more when
    // another script spells longer.
    for (qsizetype room = text.size() * 8 + 16;; room *= 2) {
        QString spelt = text;
        spelt.resize(room);
        auto length = static_cast<int32_t>(text.size());
        int32_t limit = length;
        UErrorCode status = U_ZERO_ERROR;
        utrans_transUChars(spelling, reinterpret_cast<UChar *>(spelt.data()), &length, static_cast<int32_t>(room), 0,
                           &limit, &status);
        if (status == U_BUFFER_OVERFLOW_ERROR)
            continue;
        if (U_FAILURE(status))
            return {};
        spelt.truncate(length);
        return spelt;
    }
}

} // namespace

bool available()
{
    return true;
}

QStringList syllables(QStringView name)
{
    QStringList words;
    QString word;
    for (const QChar c : transliterated(name)) {
        if (c.isLetterOrNumber()) {
            word.append(c.toLower());
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

} // namespace pinyin
