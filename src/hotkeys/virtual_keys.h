#pragma once

#include <QString>
#include <Qt>

#include <cstdint>
#include <optional>

// Windows virtual-key codes, the form in which the settings file stores a
// hotkey's key, against Qt's keys and the names a Windows user reads.

// The virtual-key code of a key Qt reports; KeypadModifier picks the
// numeric keypad's codes. A shifted symbol of a US keyboard gives the code
// of its key ('!' gives '1'). Nothing for modifier keys and keys without a
// code.
std::optional<std::uint16_t> virtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);

// "F4", "A", "Num 5", "Page Up", ...; an unnamed code shows in hexadecimal.
QString virtualKeyName(std::uint16_t vk);
