/*
 * Checks the mapping from Windows virtual-key codes to X11 keysyms from three sides: chosen pairs
 * give the expected keysym, chosen codes give none, and a sweep over the 16-bit range finds no
 * keysym twice and a fixed number of mapped codes. The sweep catches slips in entries that the
 * chosen pairs leave out.
 */
#include "platform/x11/virtual_key_syms.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <set>

using platform::x11::keysymForVirtualKey;

TEST(VirtualKeySyms, KnownKeys)
{
    const struct
    {
        // Letters and digits have their ASCII values as codes. A letter gives the lower-case
        // keysym: 'A' (0x41) must give XK_a, not XK_A.
        std::uint16_t vk;
        xcb_keysym_t keysym;
    } cases[] = {
        {0x70, XK_F1},
        {0x72, XK_F3},
        {0x73, XK_F4},
        {0x75, XK_F6},
        {0x87, XK_F24},
        {'A', XK_a},
        {'Z', XK_z},
        {'0', XK_0},
        {'9', XK_9},
        {0x60, XK_KP_0},
        {0x69, XK_KP_9},
        {0x6A, XK_KP_Multiply},
        {0x6B, XK_KP_Add},
        {0x6D, XK_KP_Subtract},
        {0x6E, XK_KP_Decimal},
        {0x6F, XK_KP_Divide},
        {0x25, XK_Left},
        {0x26, XK_Up},
        {0x27, XK_Right},
        {0x28, XK_Down},
        {0x24, XK_Home},
        {0x23, XK_End},
        {0x21, XK_Page_Up},
        {0x22, XK_Page_Down},
        {0x2D, XK_Insert},
        {0x2E, XK_Delete},
        {0x20, XK_space},
        {0x0D, XK_Return},
        {0x1B, XK_Escape},
        {0x09, XK_Tab},
        {0x08, XK_BackSpace},
        {0x13, XK_Pause},
        {0x2C, XK_Print},
        {0x5D, XK_Menu},
        {0xBA, XK_semicolon},
        {0xBB, XK_equal},
        {0xBC, XK_comma},
        {0xBD, XK_minus},
        {0xBE, XK_period},
        {0xBF, XK_slash},
        {0xC0, XK_grave},
        {0xDB, XK_bracketleft},
        {0xDC, XK_backslash},
        {0xDD, XK_bracketright},
        {0xDE, XK_apostrophe},
        {0xE2, XK_less},
        {0xA6, XF86XK_Back},
        {0xA7, XF86XK_Forward},
        {0xA8, XF86XK_Reload},
        {0xAC, XF86XK_HomePage},
        {0xAD, XF86XK_AudioMute},
        {0xAE, XF86XK_AudioLowerVolume},
        {0xAF, XF86XK_AudioRaiseVolume},
        {0xB0, XF86XK_AudioNext},
        {0xB1, XF86XK_AudioPrev},
        {0xB2, XF86XK_AudioStop},
        {0xB3, XF86XK_AudioPlay},
    };
    // std::hex prints the failing code in the base the table uses.
    for (const auto &c : cases)
        EXPECT_EQ(keysymForVirtualKey(c.vk), c.keysym) << std::hex << c.vk;
}

TEST(VirtualKeySyms, KeysWithoutAKeysym)
{
    // None, mouse buttons, Shift, Ctrl, Alt, Caps Lock, input-method keys,
    // unassigned codes, the code after F24, Num Lock, Scroll Lock, left Shift,
    // codes past the table.
    for (const std::uint16_t vk :
         {0x00, 0x01, 0x02, 0x10, 0x11, 0x12, 0x14, 0x15, 0x1C, 0x3A, 0x88, 0x90, 0x91, 0xA0, 0xFF, 0xFFFF})
        EXPECT_EQ(keysymForVirtualKey(vk), std::nullopt) << std::hex << vk;
}

TEST(VirtualKeySyms, NoTwoCodesShareAKeysym)
{
    std::set<xcb_keysym_t> seen;
    int mapped = 0;
    // The counter is an int because a 16-bit one would wrap from 0xFFFF to 0 and the loop would
    // not end.
    for (int vk = 0; vk <= 0xFFFF; ++vk) {
        if (const auto keysym = keysymForVirtualKey(static_cast<std::uint16_t>(vk))) {
            ++mapped;
            // insert() returns false in second when the keysym is already there, so the code
            // printed is the later of the two that share it.
            EXPECT_TRUE(seen.insert(*keysym).second) << std::hex << vk;
        }
    }
    // The sum is 131. A mapping added or removed changes the count and needs this line changed
    // with it.
    EXPECT_EQ(mapped, 10 + 26 + 10 + 24 + 61);
}
