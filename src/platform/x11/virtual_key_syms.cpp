#include "platform/x11/virtual_key_syms.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <utility>

namespace platform::x11 {

namespace {

// Runs of virtual-key codes whose keysyms run alongside them.
struct Run
{
    std::uint16_t firstVk;
    std::uint16_t lastVk;
    xcb_keysym_t firstKeysym;
};

constexpr std::array kRuns{
    Run{'0', '9', XK_0}, Run{'A', 'Z', XK_a}, // the unshifted letter is the key's first symbol
    Run{0x60, 0x69, XK_KP_0}, // VK_NUMPAD0..VK_NUMPAD9
    Run{0x70, 0x87, XK_F1}, // VK_F1..VK_F24
};

constexpr std::pair<std::uint16_t, xcb_keysym_t> kSingles[] = {
    {0x08, XK_BackSpace}, // VK_BACK
    {0x09, XK_Tab},
    {0x0C, XK_Clear},
    {0x0D, XK_Return},
    {0x13, XK_Pause},
    {0x1B, XK_Escape},
    {0x20, XK_space},
    {0x21, XK_Prior}, // VK_PRIOR, Page Up
    {0x22, XK_Next}, // VK_NEXT, Page Down
    {0x23, XK_End},
    {0x24, XK_Home},
    {0x25, XK_Left},
    {0x26, XK_Up},
    {0x27, XK_Right},
    {0x28, XK_Down},
    {0x29, XK_Select},
    {0x2B, XK_Execute},
    {0x2C, XK_Print}, // VK_SNAPSHOT
    {0x2D, XK_Insert},
    {0x2E, XK_Delete},
    {0x2F, XK_Help},
    {0x5B, XK_Super_L}, // VK_LWIN
    {0x5C, XK_Super_R}, // VK_RWIN
    {0x5D, XK_Menu}, // VK_APPS
    {0x5F, XF86XK_Sleep},
    {0x6A, XK_KP_Multiply},
    {0x6B, XK_KP_Add},
    {0x6C, XK_KP_Separator},
    {0x6D, XK_KP_Subtract},
    {0x6E, XK_KP_Decimal},
    {0x6F, XK_KP_Divide},
    {0xA6, XF86XK_Back}, // VK_BROWSER_BACK
    {0xA7, XF86XK_Forward},
    {0xA8, XF86XK_Reload}, // VK_BROWSER_REFRESH
    {0xA9, XF86XK_Stop},
    {0xAA, XF86XK_Search},
    {0xAB, XF86XK_Favorites},
    {0xAC, XF86XK_HomePage},
    {0xAD, XF86XK_AudioMute}, // VK_VOLUME_MUTE
    {0xAE, XF86XK_AudioLowerVolume},
    {0xAF, XF86XK_AudioRaiseVolume},
    {0xB0, XF86XK_AudioNext}, // VK_MEDIA_NEXT_TRACK
    {0xB1, XF86XK_AudioPrev},
    {0xB2, XF86XK_AudioStop},
    {0xB3, XF86XK_AudioPlay}, // VK_MEDIA_PLAY_PAUSE
    {0xB4, XF86XK_Mail}, // VK_LAUNCH_MAIL
    {0xB5, XF86XK_AudioMedia}, // VK_LAUNCH_MEDIA_SELECT
    {0xB6, XF86XK_MyComputer}, // VK_LAUNCH_APP1
    {0xB7, XF86XK_Calculator}, // VK_LAUNCH_APP2
    {0xBA, XK_semicolon}, // VK_OEM_1
    {0xBB, XK_equal}, // VK_OEM_PLUS
    {0xBC, XK_comma}, // VK_OEM_COMMA
    {0xBD, XK_minus}, // VK_OEM_MINUS
    {0xBE, XK_period}, // VK_OEM_PERIOD
    {0xBF, XK_slash}, // VK_OEM_2
    {0xC0, XK_grave}, // VK_OEM_3
    {0xDB, XK_bracketleft}, // VK_OEM_4
    {0xDC, XK_backslash}, // VK_OEM_5
    {0xDD, XK_bracketright}, // VK_OEM_6
    {0xDE, XK_apostrophe}, // VK_OEM_7
    {0xE2, XK_less}, // VK_OEM_102, the extra key of ISO keyboards
};

} // namespace

std::optional<xcb_keysym_t> keysymForVirtualKey(std::uint16_t vk)
{
    for (const Run &run : kRuns) {
        if (vk >= run.firstVk && vk <= run.lastVk)
            return run.firstKeysym + (vk - run.firstVk);
    }
    const auto found =
        std::find_if(std::begin(kSingles), std::end(kSingles), [vk](const auto &entry) { return entry.first == vk; });
    if (found == std::end(kSingles))
        return std::nullopt;
    return found->second;
}

} // namespace platform::x11
