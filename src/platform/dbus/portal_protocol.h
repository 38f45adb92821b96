#pragma once

#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

// The names and the one compound type of the desktop portal's global
// shortcuts (org.freedesktop.portal.GlobalShortcuts) that the program uses.
namespace platform::dbus {

inline constexpr char kPortalService[] = "org.freedesktop.portal.Desktop";
inline constexpr char kPortalPath[] = "/org/freedesktop/portal/desktop";
inline constexpr char kShortcutsInterface[] = "org.freedesktop.portal.GlobalShortcuts";
inline constexpr char kRequestInterface[] = "org.freedesktop.portal.Request";
// Where the portal offers it (xdg-desktop-portal 1.19 and later), a program
// outside a sandbox registers its application id with Register(s app_id,
// a{sv} options) on the portal's object before any other call; 1.21 and
// later create no shortcuts session for a caller without one.
inline constexpr char kRegistryInterface[] = "org.freedesktop.host.portal.Registry";
// The program's application id: the name of its desktop file
// (data/org.rolvex.Rolvex.desktop) without ".desktop".
inline constexpr char kApplicationId[] = "org.rolvex.Rolvex";

// One shortcut as the portal passes them (D-Bus type (sa{sv})): its id and
// its properties ("description", "preferred_trigger").
struct PortalShortcut
{
    QString id;
    QVariantMap properties;
};
using PortalShortcutList = QList<PortalShortcut>;

// The key of the shortcuts in CreateSession's options and in the answers.
inline constexpr char kShortcutsKey[] = "shortcuts";

QDBusArgument &operator<<(QDBusArgument &argument, const PortalShortcut &shortcut);
const QDBusArgument &operator>>(const QDBusArgument &argument, PortalShortcut &shortcut);

// Makes PortalShortcutList known to QtDBus; call before sending or
// receiving one.
void registerPortalTypes();

// The shortcuts listed under kShortcutsKey in a request's options or
// results; none where there is no such list.
PortalShortcutList listedShortcuts(const QVariantMap &results);

// The object path of a request or session the portal makes for this
// connection under the token the caller chose.
QString portalHandlePath(const QString &kind, const QString &uniqueName, const QString &token);

} // namespace platform::dbus

Q_DECLARE_METATYPE(platform::dbus::PortalShortcut)
