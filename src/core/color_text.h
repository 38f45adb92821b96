#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <optional>

// A colour as the settings file stores it: a 32-bit value, 00BBGGRR for
// plain colours, FF0000nn for the display-element colour with index nn.
using ColorValue = std::uint32_t;

namespace colors {
constexpr ColorValue clBlack = 0x00000000;
constexpr ColorValue clMaroon = 0x00000080;
constexpr ColorValue clLime = 0x0000FF00;
constexpr ColorValue clWhite = 0x00FFFFFF;
} // namespace colors

// A colour name when the value has one, otherwise "$" and eight upper-case
// hexadecimal digits.
QString colorToText(ColorValue color);

// A colour name in any letter case, or an integer in the settings file's
// forms; nothing when the text is neither.
std::optional<ColorValue> textToColor(const QString &text);

// The colour to paint: plain values directly, display-element colours from
// the application's palette.
QColor toQColor(ColorValue color);

// The stored value of a colour chosen in a colour dialog.
ColorValue fromQColor(const QColor &color);
