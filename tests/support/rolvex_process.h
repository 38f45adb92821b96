#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The program itself, run as a user runs it from a terminal or a desktop's
// shortcut.
struct RolvexRun
{
    int status = -1; // -1: it crashed or never ended
    QByteArray out;
    QByteArray err;
};

// Runs the program with the arguments in the session of the given bus and
// without any display, on a system in the language of lang (LANG). The
// event loop runs meanwhile, so that a window of the test's own can answer it.
RolvexRun runRolvex(const QStringList &arguments, const QString &busAddress,
                    const QString &lang = QStringLiteral("zh_CN.UTF-8"));
