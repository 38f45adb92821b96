#pragma once

#include "core/hotkey_combinations.h"

#include <QString>
#include <Qt>

#include <cstdint>
#include <optional>
#include <utility>

namespace hotkeys {

// The modifier flags of a keyboard modifier state: Shift gives 4, Ctrl 2,
// Alt 1; nothing else is carried over.
quint16 modifierFlags(Qt::KeyboardModifiers modifiers);

// The hotkey field's value: the key code plus 0x2000 for Shift, 0x4000 for
// Ctrl and 0x8000 for Alt.
namespace field {
inline constexpr int kShift = 0x2000;
inline constexpr int kCtrl = 0x4000;
inline constexpr int kAlt = 0x8000;
inline constexpr int kModifierBits = kShift | kCtrl | kAlt;

std::uint16_t keyOf(int value);
Qt::KeyboardModifiers modifiersOf(int value);
// The settings file's modifier flags as the field's modifier bits.
int bitsOfFlags(int flags);
KeyCombination hotKeyOf(int value);
int valueOf(KeyCombination hotkey);
// As a Windows user reads it: "F4", "Ctrl + F4", "Alt + Shift + F5"; "无" for none.
QString textOf(int value);
} // namespace field

// The hotkey's label in the options dialog and in messages, for hotkey n
// (1 to kHotKeyCount).
QString hotKeyLabel(int n);

// The lowest-numbered hotkey below n (1 to kHotKeyCount) set to the same combination
// as hotkey n; nothing when none is. A hotkey without a key shares nothing.
std::optional<int> sharedWithLower(const HotKeyCombinations &hotkeys, int n);

// The first two hotkeys (1 to kHotKeyCount, the lower first) set to one
// combination; nothing when all differ.
std::optional<std::pair<int, int>> sharedCombination(const HotKeyCombinations &hotkeys);

} // namespace hotkeys
