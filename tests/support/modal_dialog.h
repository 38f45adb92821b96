#pragma once

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTimer>

#include <functional>

// Calls open, which opens a modal dialog (a click on a button of another
// dialog, say) and, once the dialog runs, calls whileOpen, then closes the
// dialog as its close button does unless whileOpen closed it. False when no
// dialog opened.
inline bool whileModalOpen(const std::function<void()> &open, const std::function<void()> &whileOpen)
{
    bool opened = false;
    QObject pending; // the check goes with it when no dialog runs
    QTimer::singleShot(0, &pending, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        opened = true;
        whileOpen();
        if (dialog->isVisible())
            dialog->reject();
    });
    open();
    return opened;
}

// Clicks a menu command that opens a modal dialog (the window's "nameList"
// or "history") and, once the dialog runs, calls whileOpen, then closes the
// dialog as whileModalOpen does. False when no dialog opened.
inline bool whileDialogOpen(QAction &command, const std::function<void()> &whileOpen)
{
    return whileModalOpen([&command] { command.trigger(); }, whileOpen);
}
