/*
 * Runs the program as a child process in an adjusted copy of the test's environment and returns
 * its exit status and output.
 */
#include "support/rolvex_process.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

RolvexRun runRolvex(const QStringList &arguments, const QString &busAddress, const QString &lang)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LANGUAGE, LC_ALL and LC_MESSAGES outrank LANG, so one left in place would defeat lang.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), lang);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ROLVEX_BINARY), arguments);
    // After 20 seconds without an end the process is killed, which counts as a crash and gives -1.
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000))
        process.kill();
    process.waitForFinished();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}
