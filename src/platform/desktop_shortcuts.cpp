/*
 * Judges the session by its environment: either variable suffices, and an empty WAYLAND_DISPLAY
 * counts as unset.
 */
#include "platform/desktop_shortcuts.h"

#include <QtGlobal>

namespace platform {

bool waylandSession()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
}

} // namespace platform
