#pragma once

#include <array>
#include <cstdint>

// Hotkey 1 calls a name, 2 shows or hides the program, 3 starts or extends
// the countdown, 4 calls several names at once, 5 takes back the last call
// (4 and 5 none set at first). A hotkey without a key is off.
inline constexpr int kHotKeyCount = 5;

// A system-wide hotkey's combination as the settings file stores it: a
// Windows virtual-key code and the modifier flags of the Windows hotkey API
// (Alt 1, Ctrl 2, Shift 4; platform::HotKeyModifier names them).
struct KeyCombination
{
    std::uint16_t key = 0;
    std::uint16_t modifiers = 0;
    friend bool operator==(const KeyCombination &, const KeyCombination &) = default;
};

// The combinations of hotkey 1 to 5, in that order.
using HotKeyCombinations = std::array<KeyCombination, kHotKeyCount>;
