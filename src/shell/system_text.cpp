/*
 * Reads bytes as UTF-8 where they are valid, else in a legacy encoding, and reports whether the
 * decoding failed on some.
 */
#include "shell/system_text.h"

#include <QStringDecoder>

DecodedText decodeSystemText(QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return {QString::fromUtf8(bytes), false};
#ifdef Q_OS_WIN
    QStringDecoder legacy(QStringDecoder::System);
#else
    QStringDecoder legacy("GB18030");
    if (!legacy.isValid())
        return {QString::fromUtf8(bytes), true};
#endif
    // Turning the result into a QString does the decoding, so hasError() must be asked afterwards.
    QString text = legacy(bytes);
    return {std::move(text), legacy.hasError()};
}
