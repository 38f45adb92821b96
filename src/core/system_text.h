#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Text that people write by hand or copy between machines, read the same
// way wherever the program meets it: UTF-8 when the bytes are valid UTF-8,
// otherwise the legacy Chinese encoding of files written on Windows (the
// system's ANSI code page there, GB18030 elsewhere). A byte-order mark at
// the start is kept as the character it is.
struct DecodedText
{
    QString text;
    // The bytes were neither valid UTF-8 nor valid in the legacy encoding:
    // the text holds replacement characters and is not what was written.
    bool doubtful = false;
};
DecodedText decodeSystemText(QByteArrayView bytes);

// UTF-8 bytes as text, a byte-order mark at the start kept as the character
// it is (QString::fromUtf8 drops it).
QString decodeUtf8Text(QByteArrayView bytes);

// The bytes that decodeSystemText reads back as exactly the text: the text
// in the system's 8-bit encoding (which other programs on Windows read)
// where those bytes read back as it, otherwise its UTF-8. On Windows a
// character the ANSI code page lacks would come back as "?", and a few GBK
// texts are also valid UTF-8 ("实" is the bytes of "ʵ").
QByteArray encodeSystemText(const QString &text);
// The same choice, given the text's bytes in the system's 8-bit encoding
// (tests give those of a code page of their choice).
QByteArray encodeSystemText(const QString &text, const QByteArray &inSystemEncoding);
