#pragma once

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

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

// Answers the next box that asks for a name (QInputDialog) with typed;
// shown, when given, gets the box's title and the name it offered, as
// "title|name".
inline void answerNameBox(const QString &typed, QString *shown = nullptr)
{
    QTimer::singleShot(0, [typed, shown] {
        auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no box asks for the name";
        if (shown)
            *shown = box->windowTitle() + u'|' + box->textValue();
        box->setTextValue(typed);
        box->accept();
    });
}
