#pragma once

#include "app/main_window.h"
#include "app/name_label.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

// Drives a main window as a user does: its menu commands and labels found
// by object name, the 班级 submenu opened before its items are read.
struct WindowDriver
{
    // "call", "pick", "undo", "countdown", "nameList", "history", "options", "minimize",
    // "borderless", "transparent", "about", "quit".
    static QAction *action(const MainWindow &w, const char *name)
    {
        return w.findChild<QAction *>(QString::fromLatin1(name));
    }
    static QMenu *menu(const MainWindow &w) { return w.findChild<QMenu *>(QStringLiteral("menu")); }
    // The 班级 submenu.
    static QMenu *classMenu(const MainWindow &w) { return w.findChild<QMenu *>(QStringLiteral("classes")); }
    // The submenu as it opens: it is filled then.
    static QMenu *openClassMenu(const MainWindow &w)
    {
        QMenu *menu = classMenu(w);
        emit menu->aboutToShow();
        return menu;
    }
    // Its items as shown, the checked one marked "*".
    static QStringList classItems(const MainWindow &w)
    {
        QStringList items;
        for (const QAction *action : openClassMenu(w)->actions())
            items.append((action->isChecked() ? "*" : "") + action->text());
        return items;
    }
    // Clicks the item of the class; false when there is none.
    static bool chooseClass(const MainWindow &w, const QString &name)
    {
        for (QAction *action : openClassMenu(w)->actions()) {
            if (action->text() == QString(name).replace(u'&', QStringLiteral("&&"))) {
                action->trigger();
                return true;
            }
        }
        return false;
    }
    static NameLabel *nameLabel(const MainWindow &w) { return w.findChild<NameLabel *>(QStringLiteral("nameLabel")); }
    static QString nameText(const MainWindow &w) { return nameLabel(w)->text(); }
    static QLabel *countdownLabel(const MainWindow &w)
    {
        return w.findChild<QLabel *>(QStringLiteral("countdownLabel"));
    }
};

using Drive = WindowDriver;
