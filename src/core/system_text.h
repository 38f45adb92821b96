#pragma once

#include <QByteArrayView>
#include <QString>

// Text that people write by hand or copy between machines, read the same
// way wherever the program meets it: UTF-8 when the bytes are valid UTF-8,
// otherwise the legacy Chinese encoding of files written on Windows (the
// system's ANSI code page there, GB18030 elsewhere).
struct DecodedText
{
    QString text;
    // The bytes were neither valid UTF-8 nor valid in the legacy encoding:
    // the text holds replacement characters and is not what was written.
    bool doubtful = false;
};
DecodedText decodeSystemText(QByteArrayView bytes);
