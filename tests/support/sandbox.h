#pragma once

#include <QString>
#include <QStringList>

// Runs one test of this executable again in a child process inside a new
// user and mount namespace, after a shell command has changed the mounts
// there (a read-only bind mount, a small full file system). Refusals are then
// real even for root, which ignores permission bits. checkCommands, when
// given, run in the namespace after the test; their failure gives exit code
// 99. Returns the child's exit code, or -1 when namespaces are not available.
int runTestInNamespace(const QString &testName, const QString &mountCommands, const QString &checkCommands,
                       const QStringList &environment);

// True in the child that runTestInNamespace started.
bool inNamespaceChild();
