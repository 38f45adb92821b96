#pragma once

#include <QString>

namespace platform::dbus {

// A combination (HotKeyModifier flags, Windows virtual-key code) as the
// desktop portal proposes it to the user, in the portal's own trigger
// notation: "F4", "CTRL+SHIFT+q", "ALT+Page_Down". Empty
// for a key without a name here: the desktop then asks the user for one.
QString portalTrigger(quint16 modifiers, quint16 key);

} // namespace platform::dbus
