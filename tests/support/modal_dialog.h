#pragma once

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTimer>

#include <functional>

// Clicks a menu command that opens a modal dialog (the window's "nameList"
// or "history") and, once the dialog runs, calls whileOpen, then closes the
// dialog as its close button does. False when no dialog opened.
inline bool whileDialogOpen(QAction &command, const std::function<void()> &whileOpen)
{
    bool opened = false;
    QObject pending; // the check goes with it when no dialog runs
    QTimer::singleShot(0, &pending, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        opened = true;
        whileOpen();
        dialog->reject();
    });
    command.trigger();
    return opened;
}
