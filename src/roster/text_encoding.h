#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace roster {

// The encodings a text table is read in: the Unicode ones, and the legacy
// ones that class lists come in from Excel on Chinese, Taiwanese, Japanese
// and Western Windows.
enum class TextEncoding
{
    Utf8,
    Utf16LE,
    Utf16BE,
    Gbk,
    Big5,
    ShiftJis,
    Windows1252,
};

// The encoding as the teacher is offered it: "Big5（繁体中文）".
QString encodingCaption(TextEncoding encoding);

struct TextEncodings
{
    QList<TextEncoding> encodings; // the likeliest first
    // Whether the bytes settle it; otherwise the teacher chooses.
    bool certain = false;
};
// The encodings a text table's bytes may be in. One, certain, when the
// bytes settle it: after a byte-order mark, the encoding it names; UTF-16
// without a mark when zero bytes stand beside its ASCII characters on one
// side throughout; UTF-8 when the bytes are valid UTF-8; GBK when they are
// plausibly GBK (only its two-byte pairs, none in its user-defined area,
// and mostly the characters of GB 2312, as Chinese names are). Otherwise
// every legacy encoding that reads the bytes as text (no byte or pair it
// lacks), the likeliest first; none when nothing reads them. A stray NUL
// byte in 8-bit text is left out; a file with many is no text.
TextEncodings encodingsOf(QByteArrayView bytes);

// The bytes' text in the encoding: after its byte-order mark, or without
// the stray NULs of 8-bit text; nothing when they are not whole text in it.
std::optional<QString> decodeText(QByteArrayView bytes, TextEncoding encoding);

} // namespace roster
