/*
 * Plays the desktop's side of the portal on a D-Bus connection: slots called over the bus note
 * what the caller asked in public fields, and answer() returns a request path at once and sends
 * the result later from the event loop. The session handle that CreateSession stores is the one
 * BindShortcuts compares with and press() names by default, so a session has to come first.
 * Callers are told apart by their unique bus name, which links the registry's records to the check
 * in CreateSession.
 */
#include "support/fake_portal.h"

#include <QTimer>

using namespace platform::dbus;

namespace {

constexpr char kNotAllowed[] = "org.freedesktop.portal.Error.NotAllowed";

} // namespace

FakePortal::FakePortal(QDBusConnection bus, Registry registry)
    : m_bus(std::move(bus))
{
    registerPortalTypes();
    // The adaptor is a child of this object, which deletes it; CreateSession looks for that child
    // to know that an id is required.
    if (registry == Registry::Required)
        new FakePortalRegistry(*this);
    m_bus.registerObject(QString::fromLatin1(kPortalPath), this,
                         QDBusConnection::ExportAllSlots | QDBusConnection::ExportAdaptors);
    // The name comes last, so that a caller who sees the service on the bus finds its object
    // already there.
    m_bus.registerService(QString::fromLatin1(kPortalService));
}

FakePortal::~FakePortal()
{
    m_bus.unregisterService(QString::fromLatin1(kPortalService));
    m_bus.unregisterObject(QString::fromLatin1(kPortalPath));
}

void FakePortal::press(const QString &id, const QString &session)
{
    QDBusMessage activated = QDBusMessage::createSignal(
        QString::fromLatin1(kPortalPath), QString::fromLatin1(kShortcutsInterface), QStringLiteral("Activated"));
    // The casts fix the D-Bus types: a plain 0 would travel as a 32-bit int and change the
    // signal's signature.
    activated << QVariant::fromValue(QDBusObjectPath(session.isEmpty() ? sessionHandle : session)) << id
              << qulonglong(0) << QVariantMap();
    m_bus.send(activated);
}

void FakePortal::registerApplication(const QString &appId, const QDBusMessage &message)
{
    // An id is taken only before anything else the caller asks.
    if (m_callers.contains(message.service())) {
        m_bus.send(message.createErrorReply(QString::fromLatin1(kNotAllowed),
                                            QStringLiteral("Connection already associated with an application ID")));
        return;
    }
    // From here on a second Register on the same connection is refused as well.
    m_callers.append(message.service());
    appIds.insert(message.service(), appId);
    m_bus.send(message.createReply());
}

QDBusObjectPath FakePortal::CreateSession(const QVariantMap &options, const QDBusMessage &message)
{
    // Noted before the id check, so that even a refused call counts: a Register that follows it on
    // this connection gets NotAllowed.
    m_callers.append(message.service());
    if (findChild<FakePortalRegistry *>() && !appIds.contains(message.service())) {
        // Keeps Qt from replying with the returned path, so that the error is the one reply to
        // this call.
        message.setDelayedReply(true);
        m_bus.send(message.createErrorReply(QString::fromLatin1(kNotAllowed), QStringLiteral("An app id is required")));
        return {};
    }
    sessionHandle = portalHandlePath(QStringLiteral("session"), message.service(),
                                     options.value(QStringLiteral("session_handle_token")).toString());
    offered = listedShortcuts(options);
    QVariantMap results{{QStringLiteral("session_handle"), sessionHandle}};
    if (bindsAtCreateSession) {
        // With bindsNone the list keeps what it held, empty at first, and is still put in the
        // results.
        if (!bindsNone)
            bound = offered;
        results.insert(QString::fromLatin1(kShortcutsKey), QVariant::fromValue(bound));
    }
    return answer(message, options, 0, results);
}

QDBusObjectPath FakePortal::BindShortcuts(const QDBusObjectPath &session,
                                          const QList<platform::dbus::PortalShortcut> &shortcuts, const QString &,
                                          const QVariantMap &options, const QDBusMessage &message)
{
    ++bindCalls;
    // A handle other than the latest session's changes nothing but bindCalls.
    if (session.path() != sessionHandle)
        return answer(message, options, 2, {});
    if (bindsAtCreateSession)
        ++settingsOpened;
    else if (bindResponse == 0 && !bindsNone)
        bound = shortcuts;
    return answer(message, options, bindResponse,
                  bindResponse == 0 ? QVariantMap{{QString::fromLatin1(kShortcutsKey), QVariant::fromValue(bound)}}
                                    : QVariantMap{});
}

QDBusObjectPath FakePortal::answer(const QDBusMessage &message, const QVariantMap &options, uint response,
                                   const QVariantMap &results)
{
    const QString token = options.value(QStringLiteral("handle_token")).toString();
    handleTokens.append(token);
    const QString path = portalHandlePath(QStringLiteral("request"), message.service(), token);
    // The zero timer fires once control is back in the event loop, after the slot's reply has
    // given the caller the path; sent right here, the signal would overtake that reply. The lambda
    // copies what it needs because the message and options are gone by then, and with this as its
    // context it is dropped if the portal is destroyed first.
    QTimer::singleShot(0, this, [this, path, response, results] {
        QDBusMessage signal =
            QDBusMessage::createSignal(path, QString::fromLatin1(kRequestInterface), QStringLiteral("Response"));
        signal << response << results;
        m_bus.send(signal);
        ++responses;
    });
    return QDBusObjectPath(path);
}

FakePortalRegistry::FakePortalRegistry(FakePortal &portal)
    : QDBusAbstractAdaptor(&portal)
    , m_portal(portal)
{
}

void FakePortalRegistry::Register(const QString &appId, const QVariantMap &, const QDBusMessage &message)
{
    // registerApplication sends the reply or the error itself; without this Qt would add an empty
    // reply of its own.
    message.setDelayedReply(true);
    m_portal.registerApplication(appId, message);
}
