#include "core/system_text.h"

#include <QStringDecoder>

namespace {

// A text begins where its caller says: a byte-order mark at its start is a
// character of it (a value, a name), never dropped as Qt's plain decoders
// do. Marks at the start of a file are their readers' to judge.
constexpr auto kKeepMark = QStringConverter::Flag::ConvertInitialBom;

} // namespace

QString decodeUtf8Text(QByteArrayView bytes)
{
    return QStringDecoder(QStringConverter::Utf8, kKeepMark)(bytes);
}

DecodedText decodeSystemText(QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return {decodeUtf8Text(bytes), false};
#ifdef Q_OS_WIN
    // The system's converter drops bytes it cannot read and says nothing;
    // a reading that does not give the bytes back is not what was written.
    QString text = QString::fromLocal8Bit(bytes);
    const bool doubtful = text.toLocal8Bit() != bytes;
    return {std::move(text), doubtful};
#else
    QStringDecoder legacy("GB18030", kKeepMark);
    if (!legacy.isValid())
        return {decodeUtf8Text(bytes), true};
    QString text = legacy(bytes);
    return {std::move(text), legacy.hasError()};
#endif
}

QByteArray encodeSystemText(const QString &text)
{
    return encodeSystemText(text, text.toLocal8Bit());
}

QByteArray encodeSystemText(const QString &text, const QByteArray &inSystemEncoding)
{
    const DecodedText reading = decodeSystemText(inSystemEncoding);
    return !reading.doubtful && reading.text == text ? inSystemEncoding : text.toUtf8();
}
