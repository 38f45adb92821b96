/*
 * Runs at-spi-bus-launcher on a private session bus and polls it over D-Bus until it gives the
 * accessibility bus's address. The constructor blocks meanwhile; a step that fails leaves the
 * address empty and records the reason. The destructor ends the launcher before the session bus
 * member goes.
 */
#include "desktop/accessibility_bus.h"

#include <QDBusInterface>
#include <QDBusReply>
#include <QFile>
#include <QProcessEnvironment>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>

namespace {

const QString kLauncher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");

} // namespace

AccessibilityBus::AccessibilityBus()
{
    if (!m_session.running()) {
        m_failure = QStringLiteral("dbus-daemon (package dbus) did not start");
        return;
    }
    if (!QFile::exists(kLauncher)) {
        m_failure = kLauncher + QStringLiteral(" is missing (package at-spi2-core)");
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Replaces an inherited address, so the launcher joins the private bus and not the desktop's
    // own.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_session.address());
    m_launcher.setProcessEnvironment(environment);
    m_launcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Gone with the test, even when the test is not.
    m_launcher.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_launcher.start(kLauncher, {QStringLiteral("--launch-immediately")});
    QDBusConnection connection = m_session.connect();
    QDBusInterface bus(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
                       connection);
    // The launcher owns its name once the accessibility bus is up.
    (void)QTest::qWaitFor([&] {
        // An exited launcher cannot answer, so the wait ends early with the address still empty.
        if (m_launcher.state() == QProcess::NotRunning)
            return true;
        const QDBusReply<QString> reply = bus.call(QStringLiteral("GetAddress"));
        // An error reply leaves the address empty, which means another poll until the wait times
        // out.
        m_address = reply.isValid() ? reply.value() : QString();
        return !m_address.isEmpty();
    });
    if (m_address.isEmpty())
        m_failure = QStringLiteral("at-spi-bus-launcher did not offer an accessibility bus");
}

AccessibilityBus::~AccessibilityBus()
{
    // The launcher stops the bus it started, and the registry ends with it.
    m_launcher.terminate();
    // Also false when the launcher never started or has already exited; kill() then does nothing.
    if (!m_launcher.waitForFinished(5000))
        m_launcher.kill();
    m_launcher.waitForFinished();
}
