#include "core/system_text.h"

#include <QStringDecoder>

DecodedText decodeSystemText(QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return {QString::fromUtf8(bytes), false};
#ifdef Q_OS_WIN
    // The system's converter drops bytes it cannot read and says nothing;
    // a reading that does not give the bytes back is not what was written.
    QString text = QString::fromLocal8Bit(bytes);
    const bool doubtful = text.toLocal8Bit() != bytes;
    return {std::move(text), doubtful};
#else
    QStringDecoder legacy("GB18030");
    if (!legacy.isValid())
        return {QString::fromUtf8(bytes), true};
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
