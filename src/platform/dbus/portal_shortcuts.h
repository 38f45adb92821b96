#pragma once

#include "platform/desktop_shortcuts.h"

#include <QDBusConnection>

#include <memory>

namespace platform::dbus {

// The desktop's shortcuts through the portal on the given bus connection
// (tests pass a private bus with a portal of their own); needed says
// whether the program needs them (a Wayland session).
std::unique_ptr<DesktopShortcuts> createPortalShortcuts(const QDBusConnection &bus, bool needed);

} // namespace platform::dbus
