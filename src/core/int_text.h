#pragma once

#include <QStringView>

#include <optional>

// Integer text as the settings file holds it: leading blanks, an optional
// sign, then decimal digits (signed 32-bit range) or hexadecimal digits after
// "$", "0x", "0X", "x" or "X" (up to eight significant digits, taken as a
// 32-bit pattern, so $FFFFFFFF is -1). Anything else is no integer.
std::optional<int> parseIntText(QStringView text);
