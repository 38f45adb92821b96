#include "roster/text_encoding.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace roster {

namespace {

struct Legacy
{
    TextEncoding encoding;
    const char *icuName;
    unsigned codePage;
};
// In the order offered when the bytes read equally well in several.
constexpr Legacy kLegacy[] = {
    {TextEncoding::Gbk, "GB18030", 936},
    {TextEncoding::Big5, "Big5", 950},
    {TextEncoding::ShiftJis, "Shift_JIS", 932},
    {TextEncoding::Windows1252, "windows-1252", 1252},
};

// The text when the bytes are whole text in the encoding: no broken
// sequence, no half of a UTF-16 character or surrogate pair.
std::optional<QString> decodeStrictly(QByteArrayView bytes, QStringConverter::Encoding encoding)
{
    if (encoding != QStringConverter::Utf8 && bytes.size() % 2 != 0)
        return std::nullopt;
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError() || !text.isValidUtf16())
        return std::nullopt;
    return text;
}

bool inRange(uchar byte, uchar first, uchar last)
{
    return byte >= first && byte <= last;
}

bool isAsciiLetter(qsizetype i, QByteArrayView bytes)
{
    return i >= 0 && i < bytes.size() && QChar::isLetter(uchar(bytes[i])) && uchar(bytes[i]) < 0x80;
}

// The share of a legacy text's characters beyond ASCII that are the usual
// ones of its language: the bytes of one language read in another's
// encoding give characters that exist, but rare ones, symbols, kana, or
// accented letters away from other letters. Each byte or pair beyond ASCII
// counts once.
double usualShare(QByteArrayView bytes, TextEncoding encoding)
{
    qsizetype usual = 0;
    qsizetype all = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto lead = uchar(bytes[i]);
        if (lead < 0x80)
            continue;
        ++all;
        if (encoding == TextEncoding::Windows1252) { // accented letters within a word
            const bool letter = (lead >= 0xC0 && lead != 0xD7 && lead != 0xF7) ||
                                QByteArrayView("\x8A\x8C\x8E\x9A\x9C\x9E\x9F").contains(char(lead));
            usual += letter && (isAsciiLetter(i - 1, bytes) || isAsciiLetter(i + 1, bytes));
            continue;
        }
        if ((encoding == TextEncoding::ShiftJis && inRange(lead, 0xA1, 0xDF)) || i + 1 == bytes.size())
            continue; // half-width katakana, half a pair
        const auto trail = uchar(bytes[++i]);
        switch (encoding) {
        case TextEncoding::Gbk: // GB 2312's symbols and its two levels of hanzi
            usual += trail >= 0xA1 && (inRange(lead, 0xA1, 0xA3) || inRange(lead, 0xB0, 0xF7));
            break;
        case TextEncoding::Big5: // its symbols and its frequent hanzi
            usual += inRange(lead, 0xA1, 0xC6);
            break;
        default: // Shift-JIS: symbols, kana and the first level of kanji
            usual += inRange(lead, 0x81, 0x84) || inRange(lead, 0x88, 0x9F);
            break;
        }
    }
    return all == 0 ? 1.0 : double(usual) / double(all);
}

// A reading worth offering: at least half of its characters usual.
constexpr double kLikelyShare = 0.5;

// Whether GBK is the only reading worth offering: every byte beyond ASCII
// in one of its pairs (no four-byte sequence of GB 18030) and the text
// mostly GB 2312's characters, as Chinese names are.
bool plausiblyGbk(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto lead = uchar(bytes[i]);
        if (lead < 0x80)
            continue;
        if (!inRange(lead, 0x81, 0xFE) || i + 1 == bytes.size())
            return false;
        const auto trail = uchar(bytes[++i]);
        if (trail < 0x40 || trail == 0x7F || trail == 0xFF)
            return false;
    }
    return usualShare(bytes, TextEncoding::Gbk) >= kLikelyShare;
}

bool isPrivateUse(QChar c)
{
    return c.category() == QChar::Other_PrivateUse;
}

// The text when the bytes are whole text in the legacy encoding (no byte or
// pair it lacks): through ICU where Qt has it, through the code page's
// system converter on Windows, where Qt knows no legacy encoding by name.
std::optional<QString> decodeLegacy(QByteArrayView bytes, TextEncoding encoding)
{
    const auto legacy = std::find_if(std::cbegin(kLegacy), std::cend(kLegacy),
                                     [encoding](const Legacy &l) { return l.encoding == encoding; });
    if (legacy == std::cend(kLegacy))
        return std::nullopt;
    if (bytes.isEmpty())
        return QString();
#ifdef Q_OS_WIN
    // Qt for Windows without ICU decodes by name only the Unicode encodings,
    // Latin-1 and the system's own code page.
    const auto size = int(bytes.size());
    const int length = MultiByteToWideChar(legacy->codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (length <= 0)
        return std::nullopt;
    QString text(length, Qt::Uninitialized);
    if (MultiByteToWideChar(legacy->codePage, MB_ERR_INVALID_CHARS, bytes.data(), size,
                            reinterpret_cast<wchar_t *>(text.data()), length) != length)
        return std::nullopt;
    return text;
#else
    QStringDecoder decoder(legacy->icuName, QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
#endif
}

// A legacy encoding's reading of bytes it does not hold maps them to the C1
// controls of Unicode (U+0080 to U+009F), which no table holds.
bool hasC1Controls(QStringView text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x80 && c.unicode() < 0xA0; });
}

// UTF-16's reading of 8-bit text has control characters where a zero byte
// meets another.
bool isText(QStringView text)
{
    return !hasC1Controls(text) && std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
    });
}

// UTF-16 without its mark: Latin letters, digits, separators and line ends
// each have a zero byte beside them, always on the same side, and in text
// that is not UTF-16 a zero byte is rare. A few zero bytes on the other side
// are characters such as 一 (U+4E00).
std::optional<QStringConverter::Encoding> unmarkedUtf16(QByteArrayView bytes)
{
    if (bytes.size() < 2 || bytes.size() % 2 != 0)
        return std::nullopt;
    qsizetype zeros[2] = {0, 0};
    for (qsizetype i = 0; i < bytes.size(); ++i)
        zeros[i % 2] += bytes[i] == '\0';
    const qsizetype characters = bytes.size() / 2;
    for (const auto &[side, encoding] : {std::pair{1, QStringConverter::Utf16LE}, {0, QStringConverter::Utf16BE}}) {
        const qsizetype beside = zeros[side];
        if (beside * 16 >= characters && zeros[1 - side] * 4 <= beside)
            return encoding;
    }
    return std::nullopt;
}

struct Mark
{
    QByteArrayView bytes;
    QStringConverter::Encoding decoder;
    TextEncoding encoding;
};
const Mark kMarks[] = {
    {"\xEF\xBB\xBF", QStringConverter::Utf8, TextEncoding::Utf8},
    {"\xFF\xFE", QStringConverter::Utf16LE, TextEncoding::Utf16LE},
    {"\xFE\xFF", QStringConverter::Utf16BE, TextEncoding::Utf16BE},
};

// 8-bit text without its NUL bytes, when they are few (a stray one says
// nothing); nothing when there are so many that the bytes are no text. It
// may refer to the bytes, and lives no longer than they.
std::optional<QByteArray> withoutNuls(QByteArrayView bytes)
{
    const qsizetype nuls = bytes.count('\0');
    if (nuls > std::max<qsizetype>(1, bytes.size() / 100))
        return std::nullopt;
    if (nuls == 0) // the bytes themselves, not a copy
        return QByteArray::fromRawData(bytes.data(), bytes.size());
    return bytes.toByteArray().replace(QByteArrayView("\0", 1), QByteArrayView());
}

} // namespace

QString encodingCaption(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        return QStringLiteral("UTF-16");
    case TextEncoding::Gbk:
        return QCoreApplication::translate("RosterEncodings", "GBK（简体中文）");
    case TextEncoding::Big5:
        return QCoreApplication::translate("RosterEncodings", "Big5（繁体中文）");
    case TextEncoding::ShiftJis:
        return QCoreApplication::translate("RosterEncodings", "Shift-JIS（日文）");
    case TextEncoding::Windows1252:
        return QCoreApplication::translate("RosterEncodings", "Windows-1252（西欧语言）");
    }
    return {};
}

TextEncodings encodingsOf(QByteArrayView bytes)
{
    for (const Mark &mark : kMarks)
        if (bytes.startsWith(mark.bytes))
            return {{mark.encoding}, true};
    if (const auto utf16 = unmarkedUtf16(bytes))
        if (std::optional<QString> text = decodeStrictly(bytes, *utf16); text && isText(*text))
            return {{*utf16 == QStringConverter::Utf16LE ? TextEncoding::Utf16LE : TextEncoding::Utf16BE}, true};
    // A stray NUL says nothing of the encoding; many say the bytes are no text.
    const std::optional<QByteArray> nulsLeftOut = withoutNuls(bytes);
    if (!nulsLeftOut)
        return {};
    const QByteArray &eightBit = *nulsLeftOut;
    if (eightBit.isValidUtf8())
        return {{TextEncoding::Utf8}, true};
    if (plausiblyGbk(eightBit)) {
        const std::optional<QString> text = decodeLegacy(eightBit, TextEncoding::Gbk);
        if (text && !hasC1Controls(*text) && std::none_of(text->cbegin(), text->cend(), isPrivateUse))
            return {{TextEncoding::Gbk}, true};
    }
    QList<std::pair<double, TextEncoding>> offered;
    for (const Legacy &legacy : kLegacy)
        if (const double share = usualShare(eightBit, legacy.encoding); share >= kLikelyShare)
            if (const std::optional<QString> text = decodeLegacy(eightBit, legacy.encoding);
                text && !hasC1Controls(*text))
                offered.append({share, legacy.encoding});
    std::stable_sort(offered.begin(), offered.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    TextEncodings found;
    for (const auto &[share, encoding] : offered)
        found.encodings.append(encoding);
    return found;
}

std::optional<QString> decodeText(QByteArrayView bytes, TextEncoding encoding)
{
    for (const Mark &mark : kMarks)
        if (bytes.startsWith(mark.bytes)) {
            if (mark.encoding != encoding)
                return std::nullopt;
            std::optional<QString> text = decodeStrictly(bytes.sliced(mark.bytes.size()), mark.decoder);
            if (!text || text->contains(QChar(u'\0')))
                return std::nullopt;
            return text;
        }
    switch (encoding) {
    case TextEncoding::Utf16LE:
        return decodeStrictly(bytes, QStringConverter::Utf16LE);
    case TextEncoding::Utf16BE:
        return decodeStrictly(bytes, QStringConverter::Utf16BE);
    case TextEncoding::Utf8: {
        const std::optional<QByteArray> eightBit = withoutNuls(bytes);
        if (!eightBit || !eightBit->isValidUtf8())
            return std::nullopt;
        return QString::fromUtf8(*eightBit);
    }
    default: {
        const std::optional<QByteArray> eightBit = withoutNuls(bytes);
        return eightBit ? decodeLegacy(*eightBit, encoding) : std::nullopt;
    }
    }
}

} // namespace roster
