#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// What a key pressed in a hotkey field makes of the hotkey, in the field's
// values (hotkeys::field: the key code plus the modifier bits).
namespace hotkeys {

// A function key is taken as pressed, alone too (F4 is the default); any
// other key alone or with Shift alone gets Alt, so that a plain letter or
// digit never turns into a system-wide hotkey that swallows typing.
int typedFieldValue(std::uint16_t vk, int modifierBits);

// What programs commonly do with this combination ("复制" for Ctrl + C),
// for the combinations that a system-wide hotkey would take from every
// program; nothing for the others.
std::optional<QString> commonUseOf(int fieldValue);

// Why the field does not take the combination, or nothing when it does.
std::optional<QString> refusalOf(int fieldValue);

} // namespace hotkeys
