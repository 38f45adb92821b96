/*
 * Writes a bus configuration into a temporary directory, starts dbus-daemon on it and reads the
 * address it prints. connect() opens connections to that address, and the destructor closes them
 * before it stops the daemon. If the file can't be opened or the daemon prints nothing, the
 * address stays empty and running() is false.
 */
#include "support/private_bus.h"

#include <QFile>

#include <csignal>
#include <sys/prctl.h>

PrivateBus::PrivateBus()
{
    const QString config = m_dir.filePath(QStringLiteral("session.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return;
    // The socket goes into the temporary directory, and with no service directories named the
    // daemon has nothing to start on demand.
    file.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
                   .arg(m_dir.path())
                   .toUtf8());
    file.close();
    // Gone with the test, even when the test ends without stopping it.
    m_daemon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config,
                                                   QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    // The daemon prints its address once it listens.
    while (m_daemon.waitForReadyRead(5000)) {
        // Output can come in pieces, so only a whole line is taken as the address.
        if (m_daemon.canReadLine()) {
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
            break;
        }
    }
}

PrivateBus::~PrivateBus()
{
    for (const QString &name : std::as_const(m_connections))
        QDBusConnection::disconnectFromBus(name);
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(2000))
        m_daemon.kill();
    // Collects the process after a kill; returns at once if it has already ended.
    m_daemon.waitForFinished();
}

QDBusConnection PrivateBus::connect()
{
    // Counts over all buses of the process, because Qt keeps connections by name process-wide: a
    // name used again could give back the connection to an earlier bus.
    static int connections = 0;
    const QString name = QStringLiteral("private-bus-%1").arg(++connections);
    m_connections.append(name);
    return QDBusConnection::connectToBus(m_address, name);
}
