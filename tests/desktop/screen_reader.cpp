/*
 * Runs Orca as a child process and turns its debug output into a list of utterances that tests can
 * wait for. The constructor opens a pseudo-terminal, prepares a private environment and starts
 * Orca with the terminal as its debug file. A socket notifier then calls readTerminal(), which
 * cuts the bytes into lines and appends the spoken text to m_said. The waits walk through that
 * list and share m_heard as their place in it, so they must ask for texts in the order they are
 * spoken.
 */
#include "desktop/screen_reader.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

const QString kOrca = QStringLiteral("orca");

} // namespace

QString ScreenReader::missing()
{
    return QStandardPaths::findExecutable(kOrca).isEmpty() ? QStringLiteral("orca is not installed (package orca)")
                                                           : QString();
}

ScreenReader::ScreenReader(const QString &sessionBusAddress)
{
    // O_NOCTTY keeps this from becoming the test process's controlling terminal; O_NONBLOCK lets
    // the read loop end when nothing is left instead of blocking the event loop.
    m_terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    // On failure Orca is never started, so waitUntilOn() returns false at once.
    if (m_terminal < 0 || ::grantpt(m_terminal) != 0 || ::unlockpt(m_terminal) != 0)
        return;
    const QString terminal = QString::fromLocal8Bit(::ptsname(m_terminal));
    m_notifier = std::make_unique<QSocketNotifier>(m_terminal, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { readTerminal(); });

    // Orca refuses to start while pgrep finds another Orca of the user,
    // on any display: the tests run beside other sessions' readers.
    const QString bin = m_home.file(QStringLiteral("bin"));
    QDir().mkpath(bin);
    // Exit status 1 is pgrep's answer for no match; the folder goes to the front of PATH below, so
    // this script is found before the real one.
    m_home.write("bin/pgrep", "#!/bin/sh\nexit 1\n");
    QFile::setPermissions(bin + QStringLiteral("/pgrep"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionBusAddress);
    environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    environment.insert(QStringLiteral("PATH"), bin + u':' + environment.value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.file(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.file(QStringLiteral("data")));
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    m_orca.setProcessEnvironment(environment);
    m_orca.setStandardOutputFile(QProcess::nullDevice());
    m_orca.setStandardErrorFile(QProcess::nullDevice());
    // The kernel kills Orca if the test process dies without running the destructor.
    m_orca.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_orca.start(kOrca, {QStringLiteral("--debug-file=") + terminal});
}

ScreenReader::~ScreenReader()
{
    m_orca.kill();
    m_orca.waitForFinished();
    // The notifier goes before the descriptor is closed, as it must not watch a closed one.
    m_notifier.reset();
    if (m_terminal >= 0)
        ::close(m_terminal);
}

void ScreenReader::readTerminal()
{
    // The closing quote must equal the opening one, so SPEECH OUTPUT: "It's on." yields It's on.
    // with its apostrophe; a part in braces right after the quote is left out.
    static const QRegularExpression spoken(QStringLiteral("SPEECH OUTPUT: (['\"])(.*)\\1(\\{.*\\})?$"));
    char buffer[4096];
    ssize_t count = 0;
    while ((count = ::read(m_terminal, buffer, sizeof buffer)) > 0)
        m_partialLine.append(buffer, count);
    // Orca has ended and closed the terminal.
    if (count < 0 && errno != EAGAIN)
        m_notifier->setEnabled(false);
    qsizetype end = 0;
    // A line without its end stays in m_partialLine for the next read. Decoding whole lines keeps
    // a UTF-8 character split between two reads intact, and trimming drops the carriage return a
    // terminal adds.
    while ((end = m_partialLine.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_partialLine.left(end)).trimmed();
        m_partialLine.remove(0, end + 1);
        if (const QRegularExpressionMatch match = spoken.match(line); match.hasMatch())
            m_said.append(match.captured(2));
    }
}

bool ScreenReader::waitUntilOn()
{
    return m_orca.state() != QProcess::NotRunning && waitToSay(QStringLiteral("Screen reader on"));
}

bool ScreenReader::waitToSay(const QString &text)
{
    // qWaitFor() runs the event loop between checks, which is what lets the notifier add to m_said
    // meanwhile.
    return QTest::qWaitFor(
        [&] {
            // Utterances passed over count as heard too: after "A.", "B.", "C." a wait for "C"
            // leaves m_heard at 3, and a later wait for "B" needs it spoken again.
            for (; m_heard < m_said.size(); ++m_heard) {
                if (m_said[m_heard].startsWith(text)) {
                    ++m_heard;
                    return true;
                }
            }
            return false;
        },
        10000);
}
