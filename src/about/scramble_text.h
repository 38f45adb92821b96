#pragma once

#include <QByteArray>

namespace about {

// The two-way scrambler that keeps the About text out of plain sight in the
// program.

// Byte i (counted from 1) becomes byte XOR i XOR the key, truncated to 8
// bits, and the end marker is appended.
QByteArray scrambleText(const QByteArray &text);
// The same formula, with the last byte (the marker) dropped, so a text of
// 0 or 1 bytes gives an empty one.
QByteArray unscrambleText(const QByteArray &scrambled);

} // namespace about
