/*
 * Converts shortcuts to and from their D-Bus form and builds the object paths of portal requests.
 * The two stream operators must handle the same fields in the same order, as registerPortalTypes
 * gives both to QtDBus and listedShortcuts unpacks answers through the reading one.
 */
#include "platform/dbus/portal_protocol.h"

#include <QDBusMetaType>

namespace platform::dbus {

QDBusArgument &operator<<(QDBusArgument &argument, const PortalShortcut &shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, PortalShortcut &shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

void registerPortalTypes()
{
    // The list's D-Bus signature is built from its element's, so the element type is registered as
    // well.
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<PortalShortcutList>();
}

PortalShortcutList listedShortcuts(const QVariantMap &results)
{
    const QVariant shortcuts = results.value(QLatin1String(kShortcutsKey));
    // A missing key gives an invalid variant, which fails this test too and so yields an empty
    // list.
    if (shortcuts.metaType() != QMetaType::fromType<QDBusArgument>())
        return {};
    const auto argument = shortcuts.value<QDBusArgument>();
    // Compared before the cast, which would otherwise read an argument of another type as
    // shortcuts.
    if (argument.currentSignature() != QLatin1String("a(sa{sv})"))
        return {};
    return qdbus_cast<PortalShortcutList>(argument);
}

// The unique name without its colon, dots as underscores: ":1.42" gives
// "/org/freedesktop/portal/desktop/request/1_42/TOKEN".
QString portalHandlePath(const QString &kind, const QString &uniqueName, const QString &token)
{
    QString sender = uniqueName.mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("%1/%2/%3/%4").arg(QLatin1String(kPortalPath), kind, sender, token);
}

} // namespace platform::dbus
