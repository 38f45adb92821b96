// Presses and releases keys in a KWin Wayland session through KWin's
// fake-input protocol, as a test's keyboard: KWin offers it to any client
// when started with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1.
// Usage: rolvex_fake_key KEYCODE...   (Linux input key codes: 62 is F4)

#include "fake-input-client-protocol.h"

#include <wayland-client.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

org_kde_kwin_fake_input *fakeInput = nullptr;

void announced(void *, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    constexpr uint32_t kWithKeys = 4; // keyboard_key came with version 4
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= kWithKeys)
        fakeInput = static_cast<org_kde_kwin_fake_input *>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, kWithKeys));
}

void removed(void *, wl_registry *, uint32_t) {}

constexpr wl_registry_listener kListener{announced, removed};

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s KEYCODE...\n", argv[0]);
        return 2;
    }
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: no Wayland display\n", argv[0]);
        return 1;
    }
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kListener, nullptr);
    wl_display_roundtrip(display);
    if (!fakeInput) {
        std::fprintf(stderr,
                     "%s: the compositor offers no fake input (KWin with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1)\n",
                     argv[0]);
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fakeInput, "Rolvex tests", "pressing keys for a test");
    for (int i = 1; i < argc; ++i) {
        const auto key = static_cast<uint32_t>(std::strtoul(argv[i], nullptr, 10));
        org_kde_kwin_fake_input_keyboard_key(fakeInput, key, WL_KEYBOARD_KEY_STATE_PRESSED);
        org_kde_kwin_fake_input_keyboard_key(fakeInput, key, WL_KEYBOARD_KEY_STATE_RELEASED);
    }
    // Sent, and seen by the compositor, before the program ends.
    const int status = wl_display_roundtrip(display) < 0 ? 1 : 0;
    org_kde_kwin_fake_input_destroy(fakeInput);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return status;
}
