#include "app/display_platform.h"

#include <gtest/gtest.h>

TEST(DisplayPlatform, WaylandSessionsUseXWaylandUnlessTheUserChose)
{
    const struct
    {
        const char *chosen;
        const char *wayland;
        const char *x11;
        bool useX11;
    } cases[] = {
        {"", "wayland-0", ":0", true}, // a Wayland session with XWayland
        {"", "wayland-0", "", false}, // no X server to go to
        {"", "", ":0", false}, // an X11 session: Qt picks xcb itself
        {"wayland", "wayland-0", ":0", false}, // the user's choice stands
        {"offscreen", "", "", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shouldUseX11(c.chosen, c.wayland, c.x11), c.useX11) << c.chosen << "|" << c.wayland << "|" << c.x11;
}

TEST(DisplayPlatform, AnXServerIsNeededUnlessTheUserChoseAnotherPlatform)
{
    EXPECT_TRUE(needsXServer(""));
    EXPECT_TRUE(needsXServer("xcb"));
    EXPECT_FALSE(needsXServer("wayland"));
    EXPECT_FALSE(needsXServer("offscreen"));
}
