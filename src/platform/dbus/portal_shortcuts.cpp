#include "platform/dbus/portal_shortcuts.h"

#include "platform/dbus/portal_protocol.h"
#include "platform/dbus/shortcut_trigger.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <functional>
#include <utility>

namespace platform::dbus {

namespace {

// The portal's answers come as signals; QtDBus connects a signal only to a
// slot named by its signature, hence the SLOT() names below.
//
// Binding takes up to two requests, each answered by a Response signal on
// the request's own object: CreateSession, then BindShortcuts, during which
// the desktop may ask the user. The shortcuts go with both: Plasma's portal
// (5.27) binds those given to CreateSession, lists them in its answer, and
// at BindShortcuts binds nothing new and opens System Settings instead, so
// a session that holds the shortcuts already is not asked again. Before
// them the program registers its application id, which current portals
// require of a program outside a sandbox.
class PortalShortcuts final : public DesktopShortcuts
{
    Q_OBJECT

public:
    // bus is asked for the connection when binding starts.
    PortalShortcuts(std::function<QDBusConnection()> bus, bool needed)
        : m_connect(std::move(bus))
        , m_bus(QString())
        , m_needed(needed)
    {
    }

    bool needed() const override { return m_needed; }

    // Begun from the event loop: at start-up that is after the window
    // shows, which needs no session bus. The portal answers through the
    // event loop in any case.
    void bind(const QList<Shortcut> &shortcuts) override
    {
        m_shortcuts = shortcuts;
        QMetaObject::invokeMethod(this, &PortalShortcuts::connectAndRegister, Qt::QueuedConnection);
    }

private slots:
    void onResponse(uint response, const QVariantMap &results)
    {
        unwatch();
        // 0 is success; 1 the user cancelled, 2 anything else.
        if (response != 0) {
            emit declined();
            return;
        }
        if (const auto answered = std::exchange(m_answered, nullptr))
            answered(results);
    }

    // Activated(o session_handle, s shortcut_id, t timestamp, a{sv}
    // options), taken as the message: a slot with an object path among
    // its parameters is refused by Qt 6.4 until some other signal has been
    // connected.
    void onActivated(const QDBusMessage &message)
    {
        const QVariantList arguments = message.arguments();
        if (arguments.size() >= 2 && arguments[0].value<QDBusObjectPath>().path() == m_session)
            emit activated(arguments[1].toString());
    }

private:
    void connectAndRegister()
    {
        registerPortalTypes();
        m_bus = m_connect();
        if (!m_bus.isConnected()) {
            emit declined();
            return;
        }
        // Listened to from the start, so that no press after the binding can
        // come before it.
        m_bus.connect(QString::fromLatin1(kPortalService), QString::fromLatin1(kPortalPath),
                      QString::fromLatin1(kShortcutsInterface), QStringLiteral("Activated"), this,
                      SLOT(onActivated(QDBusMessage)));
        registerApplication();
    }

    // A portal without the registry (older than 1.19) answers that the
    // method is unknown, and one that refuses the id says why; either way
    // the session is asked for next, and a portal that needed the id
    // declines it.
    void registerApplication()
    {
        QDBusMessage call =
            QDBusMessage::createMethodCall(QString::fromLatin1(kPortalService), QString::fromLatin1(kPortalPath),
                                           QString::fromLatin1(kRegistryInterface), QStringLiteral("Register"));
        call << QString::fromLatin1(kApplicationId) << QVariantMap();
        auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
            finished->deleteLater();
            createSession();
        });
    }

    // The program makes one session. Plasma's portal lists the shortcuts in
    // System Settings under the session's token where it knows no
    // application id (Debian 12's xdg-desktop-portal, 1.16, gives it none
    // for a program outside a sandbox).
    void createSession()
    {
        request(QStringLiteral("CreateSession"), {},
                {{QStringLiteral("session_handle_token"), QStringLiteral("Rolvex")},
                 {QString::fromLatin1(kShortcutsKey), QVariant::fromValue(portalList())}},
                [this](const QVariantMap &results) {
                    const QString session = sessionHandle(results);
                    if (results.contains(QLatin1String(kShortcutsKey)))
                        bound(session, results);
                    else
                        bindShortcuts(session);
                });
    }

    void bindShortcuts(const QString &session)
    {
        // No parent window: the program's window is an X11 one, which a
        // Wayland desktop's dialog cannot stand over.
        request(QStringLiteral("BindShortcuts"),
                {QVariant::fromValue(QDBusObjectPath(session)), QVariant::fromValue(portalList()), QString()}, {},
                [this, session](const QVariantMap &results) { bound(session, results); });
    }

    // An answer that lists no shortcut binds none, whatever its response
    // says. Presses count once shortcuts are bound, and only those of this
    // program's session.
    void bound(const QString &session, const QVariantMap &results)
    {
        if (listedShortcuts(results).isEmpty()) {
            emit declined();
            return;
        }
        m_session = session;
    }

    PortalShortcutList portalList() const
    {
        PortalShortcutList list;
        for (const Shortcut &shortcut : m_shortcuts) {
            QVariantMap properties{{QStringLiteral("description"), shortcut.description}};
            const QString trigger = portalTrigger(shortcut.modifiers, shortcut.key);
            if (!trigger.isEmpty())
                properties.insert(QStringLiteral("preferred_trigger"), trigger);
            list.append({shortcut.id, properties});
        }
        return list;
    }

    // Calls a method of the portal whose last argument is its options, and
    // hands the results of its Response to answered; a refusal or an error
    // declines.
    void request(const QString &method, QVariantList arguments, QVariantMap options,
                 std::function<void(const QVariantMap &)> answered)
    {
        const QString token = nextToken();
        options.insert(QStringLiteral("handle_token"), token);
        m_answered = std::move(answered);
        // Watched before the call, so that no answer can come first.
        const QString expected = portalHandlePath(QStringLiteral("request"), m_bus.baseService(), token);
        watch(expected);
        QDBusMessage call =
            QDBusMessage::createMethodCall(QString::fromLatin1(kPortalService), QString::fromLatin1(kPortalPath),
                                           QString::fromLatin1(kShortcutsInterface), method);
        call.setArguments(arguments << options);
        auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, expected](QDBusPendingCallWatcher *finished) {
            finished->deleteLater();
            const QDBusPendingReply<QDBusObjectPath> reply = *finished;
            if (reply.isError()) {
                unwatch();
                emit declined();
                return;
            }
            // Portals older than the handle tokens answer on a path of
            // their own choosing.
            if (reply.value().path() != expected && m_requestPath == expected) {
                unwatch();
                watch(reply.value().path());
            }
        });
    }

    void watch(const QString &requestPath)
    {
        m_requestPath = requestPath;
        m_bus.connect(QString::fromLatin1(kPortalService), m_requestPath, QString::fromLatin1(kRequestInterface),
                      QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
    }

    void unwatch()
    {
        m_bus.disconnect(QString::fromLatin1(kPortalService), m_requestPath, QString::fromLatin1(kRequestInterface),
                         QStringLiteral("Response"), this, SLOT(onResponse(uint, QVariantMap)));
    }

    // The session's object path in CreateSession's results: a string by the
    // portal's documentation, an object path from some portals.
    static QString sessionHandle(const QVariantMap &results)
    {
        const QVariant handle = results.value(QStringLiteral("session_handle"));
        if (handle.metaType() == QMetaType::fromType<QDBusObjectPath>())
            return handle.value<QDBusObjectPath>().path();
        return handle.toString();
    }

    QString nextToken() { return QStringLiteral("rolvex%1").arg(++m_tokens); }

    std::function<QDBusConnection()> m_connect;
    QDBusConnection m_bus; // none until bind()
    bool m_needed;
    QList<Shortcut> m_shortcuts;
    QString m_session;
    QString m_requestPath;
    std::function<void(const QVariantMap &)> m_answered;
    int m_tokens = 0;
};

} // namespace

std::unique_ptr<DesktopShortcuts> createPortalShortcuts(const QDBusConnection &bus, bool needed)
{
    return std::make_unique<PortalShortcuts>([bus] { return bus; }, needed);
}

} // namespace platform::dbus

namespace platform {

// Connected to the session bus only to bind, which only a Wayland session
// asks for.
std::unique_ptr<DesktopShortcuts> createDesktopShortcuts()
{
    return std::make_unique<dbus::PortalShortcuts>(&QDBusConnection::sessionBus, waylandSession());
}

} // namespace platform

#include "portal_shortcuts.moc"
