#pragma once

#include <xcb/xproto.h>

#include <cstdint>
#include <optional>

namespace platform::x11 {

// The X keysym of a Windows virtual-key code: function keys F1 to F24,
// letters, digits, the numeric keypad, the editing and cursor keys, Space,
// Enter, Escape, Tab, Backspace, the punctuation keys of a US keyboard, and
// the browser, media and launch keys that remotes and multimedia keyboards
// send. Nothing for modifier and lock keys, mouse buttons, input-method
// keys and unassigned codes.
std::optional<xcb_keysym_t> keysymForVirtualKey(std::uint16_t vk);

} // namespace platform::x11
