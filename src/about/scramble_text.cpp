#include "about/scramble_text.h"

#include <cstddef>

namespace about {

namespace {

constexpr unsigned kKey = 0x6B;
constexpr char kEndMarker = '\x9D';

// Bytes 1 to count of text, each XOR-ed with its position and the key.
QByteArray xorWithPositions(const QByteArray &text, qsizetype count)
{
    QByteArray out(count, Qt::Uninitialized);
    for (qsizetype i = 1; i <= count; ++i) {
        const auto byte = static_cast<unsigned char>(text[i - 1]);
        out[i - 1] = static_cast<char>((byte ^ static_cast<std::size_t>(i) ^ kKey) & 0xFFu);
    }
    return out;
}

} // namespace

QByteArray scrambleText(const QByteArray &text)
{
    return xorWithPositions(text, text.size()) + kEndMarker;
}

QByteArray unscrambleText(const QByteArray &scrambled)
{
    return scrambled.size() <= 1 ? QByteArray() : xorWithPositions(scrambled, scrambled.size() - 1);
}

} // namespace about
