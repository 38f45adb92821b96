#include "rollcall/name_list.h"

#include "core/app_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace rollcall {

namespace {

// Half of a surrogate pair is no character: it cannot be saved and read
// back, so it reads as the replacement character.
void replaceLoneSurrogates(QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
}

// A byte-order mark is no part of the first name, however many an editor
// has left there.
DecodedText withoutMarks(DecodedText decoded)
{
    qsizetype marks = 0;
    while (marks < decoded.text.size() && decoded.text[marks] == QChar::ByteOrderMark)
        ++marks;
    decoded.text.remove(0, marks);
    return decoded;
}

DecodedText decodeBytes(QByteArrayView bytes)
{
    // "Unicode text" as spreadsheets save it: UTF-16 with its byte-order
    // mark. A NUL character ends the text there as a NUL byte does below.
    const auto utf16 = [bytes](QStringConverter::Encoding encoding) {
        QStringDecoder decoder(encoding);
        QString text = decoder(bytes.sliced(2));
        const bool whole = !decoder.hasError() && bytes.size() % 2 == 0 && text.isValidUtf16();
        replaceLoneSurrogates(text);
        const qsizetype nul = text.indexOf(QChar(u'\0'));
        if (nul >= 0)
            text.truncate(nul);
        return DecodedText{std::move(text), !whole || nul >= 0};
    };
    if (bytes.startsWith("\xFF\xFE"))
        return utf16(QStringConverter::Utf16LE);
    if (bytes.startsWith("\xFE\xFF"))
        return utf16(QStringConverter::Utf16BE);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);

    // A NUL byte ends the text; a list holding one was not written as text
    // (UTF-16 without its mark, a binary file), so its reading is doubtful.
    const qsizetype nul = bytes.indexOf('\0');
    DecodedText decoded = decodeSystemText(nul < 0 ? bytes : bytes.first(nul));
    decoded.doubtful = decoded.doubtful || nul >= 0;
    return decoded;
}

} // namespace

DecodedText decodeNameListChecked(QByteArrayView bytes)
{
    return withoutMarks(decodeBytes(bytes));
}

QString decodeNameList(QByteArrayView bytes)
{
    return decodeNameListChecked(bytes).text;
}

QByteArray encodeNameList(const QString &text)
{
#ifdef Q_OS_WIN
    const QByteArray ansi = text.toLocal8Bit();
    if (QString::fromLocal8Bit(ansi) == text)
        return ansi;
#endif
    return text.toUtf8();
}

NameList::NameList(const QStringList &names)
{
    for (const QString &name : names) {
        m_entries.push_back({m_text.size(), name.size()});
        m_text += name;
    }
}

NameList NameList::fromBytes(QByteArrayView bytes)
{
    return fromText(decodeNameList(bytes));
}

NameList NameList::fromText(QString decoded)
{
    NameList list;
    list.m_text = std::move(decoded);

    list.m_entries.reserve(std::size_t(list.m_text.count(u'\n')) + 1);
    const QChar *text = list.m_text.constData();
    const qsizetype size = list.m_text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (c != u'\n' && c != u'\r')
            continue;
        list.m_entries.push_back({start, i - start});
        if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        list.m_entries.push_back({start, size - start});
    return list;
}

void NameList::clear()
{
    m_text.clear();
    m_entries.clear();
}

QStringList NameList::toStringList() const
{
    QStringList names;
    names.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        names.append(view(i).toString());
    return names;
}

QByteArray readNameListBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QCoreApplication::translate("FileErrors", "Cannot open file \"%1\". %2")
                           .arg(QDir::toNativeSeparators(path), file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw AppError(QCoreApplication::translate("FileErrors", "Cannot read file \"%1\". %2")
                           .arg(QDir::toNativeSeparators(path), file.errorString()));
    return bytes;
}

NameList readNameListFile(const QString &path)
{
    return NameList::fromBytes(readNameListBytes(path));
}

} // namespace rollcall
