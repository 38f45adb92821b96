/*
 * Tests a connection and closes it; xcb_connect returns an object even on failure, hence the
 * unconditional disconnect.
 */
#include "platform/x11/x11_display.h"

#include <xcb/xcb.h>

namespace platform::x11 {

bool displayAnswers()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

} // namespace platform::x11
