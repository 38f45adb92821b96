#include "classes/class_file_name.h"

#include "core/system_text.h"

#include <QByteArray>
#include <QStringList>

namespace classes {

namespace {

// Suffixes of a class's own files beside its list, without their ".txt".
const QString kSideSuffixes[] = {QStringLiteral(".round"), QStringLiteral(".round-position"),
                                 QStringLiteral(".history")};

bool refusedAnywhere(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"<>:\"/\\|?*%").contains(c);
}

bool isDeviceName(const QString &name)
{
    // Windows takes the part before the first dot, trailing spaces dropped.
    const QString stem = name.section(u'.', 0, 0).trimmed().toUpper();
    static const QStringList kPlain = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                       QStringLiteral("NUL")};
    if (kPlain.contains(stem))
        return true;
    return stem.size() == 4 && (stem.startsWith(u"COM") || stem.startsWith(u"LPT")) && stem[3] >= u'1' &&
           stem[3] <= u'9';
}

QString percentEncoded(QStringView text)
{
    QString encoded;
    for (const char byte : text.toUtf8())
        encoded += u'%' + QString::number(static_cast<unsigned char>(byte), 16).toUpper().rightJustified(2, u'0');
    return encoded;
}

} // namespace

QString fileBaseName(const QString &className)
{
    const qsizetype size = className.size();
    // A dot to encode before a side file's suffix at the end of the name.
    qsizetype sideDot = -1;
    for (const QString &suffix : kSideSuffixes) {
        if (className.endsWith(suffix, Qt::CaseInsensitive))
            sideDot = size - suffix.size();
    }
    QString base;
    for (qsizetype i = 0; i < size; ++i) {
        // A surrogate pair is one character and is never refused.
        const qsizetype length =
            className[i].isHighSurrogate() && i + 1 < size && className[i + 1].isLowSurrogate() ? 2 : 1;
        const QChar c = className[i];
        const bool atEnd = i == 0 || i + length == size;
        // A byte-order mark that begins a file name is taken by some
        // systems' file name conversions (Wine's) for the mark of the
        // encoding, and dropped.
        const bool encode = refusedAnywhere(c) || (atEnd && (c == u' ' || c == u'.')) || i == sideDot ||
                            (i == 0 && (isDeviceName(className) || c == QChar::ByteOrderMark));
        base += encode ? percentEncoded(QStringView(className).sliced(i, length))
                       : QStringView(className).sliced(i, length).toString();
        i += length - 1;
    }
    return base;
}

QString classNameOf(const QString &fileBaseName)
{
    return decodeUtf8Text(QByteArray::fromPercentEncoding(fileBaseName.toUtf8()));
}

bool isSideFileBase(const QString &fileBaseName)
{
    for (const QString &suffix : kSideSuffixes) {
        if (fileBaseName.endsWith(suffix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace classes
