/*
 * Reads the server's modifier mapping into one bit mask per kind of key, then expands the lock
 * masks into their combinations. A mask of 0 means that no such key was found, and
 * lockCombinations skips it.
 */
#include "platform/x11/modifier_masks.h"
#include "platform/x11/xcb_reply.h"

#include <X11/keysym.h>

#include <cstdlib>
#include <memory>

namespace platform::x11 {

std::vector<std::uint16_t> ModifierMasks::lockCombinations() const
{
    std::vector<std::uint16_t> combinations{0};
    std::uint16_t seen = 0;
    for (const std::uint16_t lock : {numLock, capsLock, scrollLock}) {
        // Two lock keys can share a modifier; taking its bit twice would list the same
        // combinations again.
        if (lock == 0 || (seen & lock))
            continue;
        seen |= lock;
        // The count is fixed before the list grows: locks 0x10 and 0x02 give 0, 0x10, 0x02, 0x12.
        const std::size_t count = combinations.size();
        for (std::size_t i = 0; i < count; ++i)
            combinations.push_back(combinations[i] | lock);
    }
    return combinations;
}

ModifierMasks readModifierMasks(xcb_connection_t *connection, xcb_key_symbols_t *symbols)
{
    ModifierMasks masks;
    const auto reply =
        xcbReply(xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr));
    // Without a reply the masks all stay 0, which leaves only the empty combination.
    if (!reply)
        return masks;
    const xcb_keycode_t *keycodes = xcb_get_modifier_mapping_keycodes(reply.get());
    const int perModifier = reply->keycodes_per_modifier;
    // Modifiers in protocol order: Shift, Lock, Control, Mod1 to Mod5.
    for (int modifier = 0; modifier < 8; ++modifier) {
        const auto bit = static_cast<std::uint16_t>(1u << modifier);
        for (int i = 0; i < perModifier; ++i) {
            const xcb_keycode_t keycode = keycodes[modifier * perModifier + i];
            // Keycode 0 marks an unused slot in the modifier's row.
            if (keycode == 0)
                continue;
            switch (xcb_key_symbols_get_keysym(symbols, keycode, 0)) {
            case XK_Num_Lock:
                masks.numLock = bit;
                break;
            case XK_Caps_Lock:
                masks.capsLock = bit;
                break;
            case XK_Scroll_Lock:
                masks.scrollLock = bit;
                break;
            case XK_Alt_L:
            case XK_Alt_R:
                // Alt counts only on Mod1 to Mod5, and the lowest wins; a lock mask keeps its last
                // match.
                if (modifier > 2 && masks.alt == 0)
                    masks.alt = bit;
                break;
            default:
                break;
            }
        }
    }
    return masks;
}

} // namespace platform::x11
