#pragma once

#include "platform/hotkeys.h"

struct xcb_connection_t;

namespace platform {

// Hotkeys as passive key grabs on the root windows of the X connection,
// which the application's event loop reads.
std::unique_ptr<HotKeys> createX11HotKeys(xcb_connection_t *connection);

} // namespace platform
