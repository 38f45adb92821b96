#pragma once

#include <QByteArray>

namespace about {

// The two-way scrambler that keeps the About text out of plain sight in the
// program. Direction 1 scrambles: byte i (counted from 1) becomes byte XOR i
// XOR the key, truncated to 8 bits, and the end marker is appended.
// Direction 0 unscrambles by the same formula and drops the last byte (the
// marker), so a text of 0 or 1 bytes gives an empty one. Any other
// direction gives an empty text.
QByteArray scrambleText(const QByteArray &text, int direction);

} // namespace about
