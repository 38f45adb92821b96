#include "platform/dbus/dbus_remote_control.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>

#include <functional>
#include <utility>

namespace platform::dbus {

namespace {

// A hung program answers no more; a running one answers at once (the action
// itself waits in its event loop).
constexpr int kReplyTimeoutMs = 5000;

QString methodName(RemoteAction action)
{
    switch (action) {
    case RemoteAction::Call:
        return QStringLiteral("Call");
    case RemoteAction::ToggleWindow:
        return QStringLiteral("ToggleWindow");
    case RemoteAction::Countdown:
        return QStringLiteral("Countdown");
    case RemoteAction::ShowWindow:
        return QStringLiteral("ShowWindow");
    }
    return {};
}

// The object other programs call. Its slots are the interface's methods,
// named as D-Bus names methods.
class RemoteControlObject : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.rolvex.Rolvex")

public:
    explicit RemoteControlObject(RemoteControl &owner)
        : m_owner(owner)
    {
    }

public slots:
    void Call() { request(RemoteAction::Call); }
    void ToggleWindow() { request(RemoteAction::ToggleWindow); }
    void Countdown() { request(RemoteAction::Countdown); }
    void ShowWindow() { request(RemoteAction::ShowWindow); }

private:
    void request(RemoteAction action)
    {
        QMetaObject::invokeMethod(
            &m_owner, [this, action] { emit m_owner.requested(action); }, Qt::QueuedConnection);
    }

    RemoteControl &m_owner;
};

class DBusRemoteControl final : public RemoteControl
{
public:
    // bus is asked for the connection when listening starts.
    explicit DBusRemoteControl(std::function<QDBusConnection()> bus)
        : m_connect(std::move(bus))
        , m_bus(QString())
        , m_object(*this)
    {
    }

    ~DBusRemoteControl() override
    {
        if (!m_listening)
            return;
        m_bus.unregisterService(QString::fromLatin1(kRemoteService));
        m_bus.unregisterObject(QString::fromLatin1(kRemotePath));
    }

    Offer listen() override
    {
        m_bus = m_connect();
        if (!m_bus.isConnected())
            return Offer::Unavailable;
        if (!m_bus.registerObject(QString::fromLatin1(kRemotePath), &m_object, QDBusConnection::ExportAllSlots))
            return Offer::Unavailable;
        // The first copy of the program keeps the name for as long as it
        // runs; a later one is not queued behind it.
        if (!m_bus.registerService(QString::fromLatin1(kRemoteService))) {
            m_bus.unregisterObject(QString::fromLatin1(kRemotePath));
            return Offer::NameTaken;
        }
        m_listening = true;
        return Offer::Listening;
    }

private:
    std::function<QDBusConnection()> m_connect;
    QDBusConnection m_bus; // none until listen()
    RemoteControlObject m_object;
    bool m_listening = false;
};

} // namespace

std::unique_ptr<RemoteControl> createRemoteControl(const QDBusConnection &bus)
{
    return std::make_unique<DBusRemoteControl>([bus] { return bus; });
}

RemoteReply requestRemoteAction(const QDBusConnection &bus, RemoteAction action)
{
    if (!bus.isConnected())
        return RemoteReply::NoSessionBus;
    // Asked of the bus first: a call to a name nobody holds made Qt 6.4
    // warn of invalid types as the command line exited.
    if (!bus.interface()->isServiceRegistered(QString::fromLatin1(kRemoteService)))
        return RemoteReply::NotRunning;
    const QDBusMessage call =
        QDBusMessage::createMethodCall(QString::fromLatin1(kRemoteService), QString::fromLatin1(kRemotePath),
                                       QString::fromLatin1(kRemoteInterface), methodName(action));
    const QDBusMessage reply = bus.call(call, QDBus::Block, kReplyTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return RemoteReply::Done;
    return QDBusError(reply).type() == QDBusError::ServiceUnknown ? RemoteReply::NotRunning : RemoteReply::NoAnswer;
}

} // namespace platform::dbus

namespace platform {

// Connected to the session bus only when listening starts, which the
// program does once its window shows.
std::unique_ptr<RemoteControl> createRemoteControl()
{
    return std::make_unique<dbus::DBusRemoteControl>(&QDBusConnection::sessionBus);
}

RemoteReply requestRemoteAction(RemoteAction action)
{
    return dbus::requestRemoteAction(QDBusConnection::sessionBus(), action);
}

} // namespace platform

#include "dbus_remote_control.moc"
