#pragma once

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdint>
#include <vector>

namespace platform::x11 {

// Which modifier bits of a key event stand for Alt and for the lock keys,
// as the server's modifier mapping has them at the time of reading.
struct ModifierMasks
{
    std::uint16_t alt = 0;
    std::uint16_t numLock = 0;
    std::uint16_t capsLock = 0;
    std::uint16_t scrollLock = 0;

    // Every combination of the lock bits that are mapped, the empty one first.
    std::vector<std::uint16_t> lockCombinations() const;
};

ModifierMasks readModifierMasks(xcb_connection_t *connection, xcb_key_symbols_t *symbols);

} // namespace platform::x11
