#include "rollcall/name_list.h"

#include "shell/app_error.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace rollcall {

namespace {

// Lists written on Chinese Windows are in the GBK code page; GB18030 is its
// superset. Anything that is not valid UTF-8 is read that way.
QStringDecoder decoderFor(QByteArrayView text)
{
    if (text.isValidUtf8())
        return QStringDecoder(QStringDecoder::Utf8);
    QStringDecoder legacy("GB18030");
    return legacy.isValid() ? std::move(legacy) : QStringDecoder(QStringDecoder::Utf8);
}

} // namespace

QStringList parseNameList(const QByteArray &bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    const QByteArrayView text(bytes.constData(), nul < 0 ? bytes.size() : nul);
    QStringDecoder decode = decoderFor(text);

    QStringList names;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r')
            continue;
        names.append(decode(text.sliced(start, i - start)));
        if (c == '\r' && i + 1 < size && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        names.append(decode(text.sliced(start)));
    return names;
}

QStringList readNameListFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Cannot open file \"%1\". %2")
                           .arg(QDir::toNativeSeparators(path), file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw AppError(QStringLiteral("Cannot read file \"%1\". %2")
                           .arg(QDir::toNativeSeparators(path), file.errorString()));
    return parseNameList(bytes);
}

} // namespace rollcall
