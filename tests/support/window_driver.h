#pragma once

#include "app/auto_minimize.h"
#include "app/main_window.h"
#include "app/name_label.h"
#include "countdown/countdown.h"
#include "dialogs/history_dialog.h"
#include "dialogs/name_list_editor.h"
#include "dialogs/options_dialog.h"
#include "hotkeys/global_hotkeys.h"
#include "rollcall/roll_call.h"
#include "speech/speaker.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <memory>

// Drives a main window as the tests need: its menu commands found by
// object name, its labels as a user reads them, its timers' ticks, and the
// parts behind it for what they hold.
struct WindowDriver
{
    // "call", "countdown", "nameList", "history", "options", "minimize",
    // "borderless", "transparent", "about", "quit".
    static QAction *action(const MainWindow &w, const char *name)
    {
        return w.findChild<QAction *>(QString::fromLatin1(name));
    }
    static QMenu *menu(const MainWindow &w) { return w.m_menu; }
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
    static NameLabel *nameLabel(const MainWindow &w) { return &w.m_nameArea.nameLabel(); }
    static QString nameText(const MainWindow &w) { return w.m_nameArea.text(); }
    static QLabel *countdownLabel(const MainWindow &w) { return &w.m_nameArea.countdownLabel(); }

    static void flashTick(MainWindow &w) { w.m_rollCall.flashTick(); }
    static void countdownTick(MainWindow &w) { w.m_countdown.tick(); }

    static const Options &options(const MainWindow &w) { return w.m_options; }
    static Options &optionsToChange(MainWindow &w) { return w.m_options; }
    static rollcall::RollCall &rollCall(MainWindow &w) { return w.m_rollCall; }
    static const countdown::Countdown &countdown(const MainWindow &w) { return w.m_countdown; }
    static IntervalTimer &countdownTimer(MainWindow &w) { return w.m_countdown.m_tickTimer; }
    static void setSecondsLeft(MainWindow &w, int seconds) { w.m_countdown.m_secondsLeft = seconds; }
    static AutoMinimize &autoMinimize(MainWindow &w) { return w.m_autoMinimize; }
    static speech::Speaker &speaker(MainWindow &w) { return w.m_speaker; }
    static hotkeys::GlobalHotKeys &hotKeys(MainWindow &w) { return w.m_hotKeys; }

    static std::unique_ptr<OptionsDialog> optionsDialog(MainWindow &w)
    {
        return std::make_unique<OptionsDialog>(w.optionsDialogContext());
    }
    static NameListEditor::Context editorContext(MainWindow &w) { return w.nameListEditorContext(); }
    static HistoryDialog::Context historyContext(MainWindow &w) { return w.historyDialogContext(); }
    static NameFont &nameFont(MainWindow &w) { return w.m_nameArea; }
    static void runDialog(MainWindow &w, const std::function<std::unique_ptr<QDialog>()> &createDialog)
    {
        w.runDialog(createDialog);
    }
    static platform::Messages *messages(MainWindow &w) { return w.m_platform.messages.get(); }
    static void shutDown(MainWindow &w) { w.shutDown(); }
};

using Drive = WindowDriver;
