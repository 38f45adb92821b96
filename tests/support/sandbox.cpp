/*
 * Runs a named test again in a child process that has its own user and mount namespaces. A trial
 * run of unshare comes first; then one shell script changes the mounts, runs the test and then the
 * checks. A variable in the child's environment lets the test tell that it is the child.
 */
#include "support/sandbox.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>

int runTestInNamespace(const QString &testName, const QString &mountCommands, const QString &checkCommands,
                       const QStringList &environment)
{
    QProcess probe;
    probe.start(QStringLiteral("unshare"), {"-Urm", "true"});
    if (!probe.waitForFinished(10000) || probe.exitCode() != 0)
        return -1;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ROLVEX_NAMESPACE_CHILD"), QStringLiteral("1"));
    for (const QString &entry : environment)
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));

    // The executable and the test name reach sh as $0 and $1, so neither needs quoting in the
    // script.
    QString script = mountCommands + QStringLiteral(" && { \"$0\" --gtest_filter=\"$1\"; rc=$?; ");
    if (!checkCommands.isEmpty())
        script += QStringLiteral("{ %1; } || exit 99; ").arg(checkCommands);
    script += QStringLiteral("exit $rc; }");
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QStringLiteral("unshare"),
                {"-Urm", "sh", "-c", script, QCoreApplication::applicationFilePath(), testName});
    if (!child.waitForFinished(60000))
        return -2;
    // The negative results are told apart: -2 for a timeout, -3 for a crash.
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -3;
}

bool inNamespaceChild()
{
    return qEnvironmentVariableIsSet("ROLVEX_NAMESPACE_CHILD");
}
