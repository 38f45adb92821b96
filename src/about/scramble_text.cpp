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

QByteArray scrambleText(const QByteArray &text, int direction)
{
    switch (direction) {
    case 1:
        return xorWithPositions(text, text.size()) + kEndMarker;
    case 0:
        return text.size() <= 1 ? QByteArray() : xorWithPositions(text, text.size() - 1);
    default:
        return {};
    }
}

} // namespace about
