#pragma once

#include "app/auto_minimize.h"
#include "app/list_arrival.h"
#include "app/name_area.h"
#include "app/screen_reader_notice.h"
#include "app/taken_back_notice.h"
#include "classes/class_session.h"
#include "core/clock.h"
#include "core/options.h"
#include "core/options_file.h"
#include "countdown/countdown.h"
#include "dialogs/history_dialog.h"
#include "dialogs/name_font.h"
#include "dialogs/name_list_editor.h"
#include "dialogs/options_dialog.h"
#include "hotkeys/global_hotkeys.h"
#include "platform/services.h"
#include "rollcall/roll_call.h"
#include "speech/speaker.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class NameOverFullScreen;
class QAction;
class QActionGroup;
class QDialog;
class QMenu;
class WindowModes;

// The main window: the name area (the called name in large type and the
// countdown's seconds) and the context menu. It coordinates the roll call,
// the class session (the classes, the current one's round and history), the
// countdown, speech, the hotkeys and the automatic minimise, which each own
// their state, and runs the start-up and shutdown sequences.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr const char *kCaption = "Rolvex- V" ROLVEX_VERSION;
    // directory holds set.ini, data.bak and the classes folder; the clock
    // times the flash, the countdown and the automatic minimise.
    MainWindow(platform::Services &platform, QString directory, Clock &clock = systemClock());
    ~MainWindow() override;

    // The menu's commands (the hotkeys click 点名, 倒计时 and 撤销点名).
    void callName();
    // 抽取多人…: asks how many, then calls that many at once.
    void pickSeveral();
    // Its hotkey: as many as last time, without asking.
    void pickAgain();
    // 撤销点名: takes back the last call or pick. The item is disabled while
    // there is none to take back, so that a teacher sees that at once.
    void undoCall();
    void startOrExtendCountdown();
    void openNameListEditor();
    // 今日缺席…: ticks the current class's names absent today.
    void openAbsences();
    void openHistory();
    void openOptions();
    void minimize();
    void showAbout();
    void quit();

    // The name's type as set (a size of 0 is the platform's default size).
    int nameFontSize() const { return m_nameArea.nameFontSize(); }
    QString nameFontColor() const { return m_nameArea.nameFontColor(); }
    ColorValue nameBackColor() const { return m_nameArea.nameBackColor(); }

    const WindowModes &windowModes() const { return *m_modes; }

    // What the parts hold, to read: the options in force, the list and the
    // round, the countdown, the voices, the hotkeys and the minimise's delays.
    const Options &options() const { return m_options; }
    const rollcall::RollCall &rollCall() const { return m_rollCall; }
    const countdown::Countdown &countdown() const { return m_countdown; }
    const speech::Speaker &speaker() const { return m_speaker; }
    const hotkeys::GlobalHotKeys &hotKeys() const { return m_hotKeys; }
    const AutoMinimize &autoMinimize() const { return m_autoMinimize; }
    // The current class's list, read once the window shows, is in.
    bool listIn() const { return m_listArrival.isIn(); }

    // What the name-list editor, the call history and the options dialog
    // work on, as the menu's commands open them (once the list is in).
    NameListEditor::Context nameListEditorContext();
    HistoryDialog::Context historyDialogContext();
    OptionsDialog::Context optionsDialogContext();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Start-up and shutdown.
    void startUp();
    void takeRequests();
    void shutDown();
    void buildMenu();
    void translateMenu();
    // Puts the program's and Qt's texts in the language chosen.
    void applyLanguage(const LanguageChoice &choice);
    void readWindowSettings(const WindowState &state);
    void writeWindowState();

    void setBorderless(bool borderless);
    void setTransparent(bool transparent);
    // Again as the menu says: the key colour is the window's background colour now.
    void applyTransparency();
    void dragWindow(const QPoint &fromGlobalPos, const QPoint &toGlobalPos);
    void beforeCall();
    // Up on top for a name or the countdown, without taking the keyboard.
    void bringUp();
    // A second start of the program: the window forward, with the keyboard.
    void showToTheTeacher();
    void showClassInTitle();
    void nameShown(const QString &name);
    void callTakenBack(const QString &takenBack, const std::optional<QString> &shownBefore);
    // The call before shows again, or "ready" when there was none.
    void showAgain(const std::optional<QString> &shownBefore);
    void refreshUndo();
    void reportEmptyList();
    void reportAllAbsent();
    void showAbsentCount();
    void refreshClassMenu();
    void checkCurrentClass();
    void offerNewList();
    void pickFromDialog();
    void markAbsences();

    // Runs the handler once the list read at start-up is in, guarded.
    void whenListIn(std::function<void()> handler);
    // The class of the last run is entered, with the list read().
    void enterFirstClass(const std::function<rollcall::NameList()> &read);

    // Opens a dialog modally with the common steps around it.
    void runDialog(const std::function<std::unique_ptr<QDialog>()> &createDialog);
    // Runs a handler; an error that escapes it goes to the error box.
    void guarded(const std::function<void()> &handler);

    // Writes what the options dialog confirmed and puts it in force; false
    // when a changed hotkey was refused.
    bool applyOptions(const OptionsDialog::Change &change);

    platform::Services &m_platform;
    Clock &m_clock;
    QString m_directory;
    Options m_options;

    // First: it gives the window its role for screen readers.
    ScreenReaderNotice m_screenReader;
    NameArea m_nameArea;
    QMenu *m_menu = nullptr;
    // The items and their captions as written, to put them in another language.
    QList<std::pair<QAction *, const char *>> m_menuCaptions;
    QMenu *m_classMenu = nullptr;
    QActionGroup *m_classActions = nullptr;
    QAction *m_callAction = nullptr;
    QAction *m_undoAction = nullptr;
    QAction *m_countdownAction = nullptr;
    QAction *m_absenceAction = nullptr;
    QAction *m_borderlessAction = nullptr;
    QAction *m_transparentAction = nullptr;

    AutoMinimize m_autoMinimize;
    TakenBackNotice m_takenBackNotice;
    rollcall::RollCall m_rollCall;
    classes::ClassSession m_session;
    countdown::Countdown m_countdown;
    speech::Speaker m_speaker;
    hotkeys::GlobalHotKeys m_hotKeys;
    std::unique_ptr<WindowModes> m_modes;
    std::unique_ptr<NameOverFullScreen> m_overFullScreen; // made at the first slide show
    ListArrival m_listArrival;

    bool m_closed = false;
    bool m_shown = false; // once, at start-up
    int m_pickCount = 0; // the last number of names picked at once
};
