#include "roster/text_table.h"

#include "core/app_error.h"
#include "core/system_text.h"
#include "roster/refusals.h"

#include <QStringDecoder>

#include <optional>

namespace roster {

namespace {

// The text when the bytes are whole text in the encoding: no broken
// sequence, no half of a UTF-16 character or surrogate pair, no NUL.
std::optional<QString> decodeStrictly(QByteArrayView bytes, QStringConverter::Encoding encoding)
{
    if (encoding != QStringConverter::Utf8 && bytes.size() % 2 != 0)
        return std::nullopt;
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError() || !text.isValidUtf16() || text.contains(QChar(u'\0')))
        return std::nullopt;
    return text;
}

// UTF-16 without its mark: text with Latin letters, digits, commas or line
// ends has a NUL byte beside each of them, always on the same side.
std::optional<QStringConverter::Encoding> unmarkedUtf16(QByteArrayView bytes)
{
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    qsizetype even = 0;
    qsizetype odd = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\0')
            ++(i % 2 == 0 ? even : odd);
    if (odd > 0 && even == 0)
        return QStringConverter::Utf16LE;
    if (even > 0 && odd == 0)
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

std::optional<QString> decode(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return decodeStrictly(bytes.sliced(3), QStringConverter::Utf8);
    if (bytes.startsWith("\xFF\xFE"))
        return decodeStrictly(bytes.sliced(2), QStringConverter::Utf16LE);
    if (bytes.startsWith("\xFE\xFF"))
        return decodeStrictly(bytes.sliced(2), QStringConverter::Utf16BE);
    if (bytes.contains('\0')) {
        const auto utf16 = unmarkedUtf16(bytes);
        return utf16 ? decodeStrictly(bytes, *utf16) : std::nullopt;
    }
    // UTF-8, or else the legacy Chinese encoding, as the name list reads.
    DecodedText text = decodeSystemText(bytes);
    if (text.doubtful)
        return std::nullopt;
    return std::move(text.text);
}

QChar separator(QStringView text)
{
    const QStringView firstLine = text.left(text.indexOf(u'\n'));
    QChar chosen = u',';
    qsizetype most = 0;
    for (const QChar candidate : {u'\t', u',', u';'}) {
        const qsizetype count = firstLine.count(candidate);
        if (count > most) {
            most = count;
            chosen = candidate;
        }
    }
    return chosen;
}

} // namespace

QString decodeTableText(QByteArrayView bytes)
{
    std::optional<QString> text = decode(bytes);
    if (!text)
        throw AppError(unknownEncodingReason());
    return std::move(*text);
}

Sheet readTextTable(QByteArrayView bytes, const QString &name)
{
    const QString text = decodeTableText(bytes);
    const QChar cellEnd = separator(text);
    SheetBuilder sheet(name);
    QString cell;
    bool quoted = false;
    const auto endCell = [&] {
        sheet.addCell(cell);
        cell.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != u'"')
                cell.append(c);
            else if (i + 1 < text.size() && text[i + 1] == u'"')
                cell.append(text[++i]);
            else
                quoted = false;
        } else if (c == u'"' && cell.isEmpty()) {
            quoted = true;
        } else if (c == cellEnd) {
            endCell();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            endCell();
            sheet.endRow();
        } else if (cell.size() < kMaxCellLength) {
            cell.append(c);
        }
    }
    endCell();
    sheet.endRow();
    return sheet.take();
}

} // namespace roster
