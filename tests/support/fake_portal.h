#pragma once

#include "platform/dbus/portal_protocol.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QMap>
#include <QObject>
#include <QStringList>

// The global-shortcuts portal of a Wayland desktop, on a connection of its
// own: the calls the program makes, each answered the portal's way (the
// method returns a request's path, the result comes by that request's
// Response signal), and the presses it delivers. A fake for the portals and
// answers no desktop here gives at will (a refusal, other releases); the
// real one of Plasma is tried in a session of its own
// (desktop/plasma_wayland_desktop_test.cpp).
class FakePortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.GlobalShortcuts")

public:
    // Takes the portal's name and object on the connection. A portal with
    // the registry of application ids (xdg-desktop-portal 1.19 and later)
    // takes an id from each caller before its first other call; one that
    // requires it (1.21 and later) creates no session for a caller without.
    enum class Registry
    {
        None,
        Required,
    };
    explicit FakePortal(QDBusConnection bus, Registry registry = Registry::None);
    ~FakePortal() override;

    // The Response of BindShortcuts: 0 binds, 1 the user cancelled.
    uint bindResponse = 0;
    // Answers 0 but binds none of them.
    bool bindsNone = false;
    // Plasma's way (5.27): CreateSession binds the shortcuts of its options
    // and lists them in its answer; BindShortcuts binds nothing new, lists
    // the session's, and opens System Settings.
    bool bindsAtCreateSession = false;

    // What the program asked for.
    QString sessionHandle; // made by CreateSession
    platform::dbus::PortalShortcutList offered; // in CreateSession's options
    platform::dbus::PortalShortcutList bound;
    int bindCalls = 0;
    int settingsOpened = 0;
    QStringList handleTokens; // of every request
    QMap<QString, QString> appIds; // registered: the caller's unique name and its id
    int responses = 0; // Response signals sent

    // The desktop's Activated signal for a shortcut of the session (or of
    // another one).
    void press(const QString &id, const QString &session = {});

    // Register(s app_id, a{sv} options) of the registry.
    void registerApplication(const QString &appId, const QDBusMessage &message);

public slots:
    QDBusObjectPath CreateSession(const QVariantMap &options, const QDBusMessage &message);
    QDBusObjectPath BindShortcuts(const QDBusObjectPath &session,
                                  const QList<platform::dbus::PortalShortcut> &shortcuts, const QString &parentWindow,
                                  const QVariantMap &options, const QDBusMessage &message);

private:
    // The request's path; its Response follows the method's reply.
    QDBusObjectPath answer(const QDBusMessage &message, const QVariantMap &options, uint response,
                           const QVariantMap &results);

    QDBusConnection m_bus;
    QStringList m_callers; // unique names that have called the portal
};

// The registry's interface on the portal's object.
class FakePortalRegistry : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.host.portal.Registry")

public:
    explicit FakePortalRegistry(FakePortal &portal);

public slots:
    void Register(const QString &appId, const QVariantMap &options, const QDBusMessage &message);

private:
    FakePortal &m_portal;
};
