#pragma once

#include "app/auto_minimize.h"
#include "app/class_rounds.h"
#include "classes/class_list.h"
#include "core/color_text.h"
#include "core/options.h"
#include "countdown/countdown.h"
#include "dialogs/history_dialog.h"
#include "dialogs/name_list_editor.h"
#include "dialogs/options_host.h"
#include "history/call_recorder.h"
#include "hotkeys/global_hotkeys.h"
#include "platform/services.h"
#include "rollcall/roll_call.h"
#include "speech/speaker.h"

#include <QWidget>

#include <functional>
#include <memory>

class NameLabel;
class NameOverFullScreen;
class QAction;
class QActionGroup;
class QDialog;
class QLabel;
class QMenu;
class SettingsFile;
class WindowModes;
struct WindowDriver;

// The main window: the called name in large type, the countdown label and
// the context menu. It coordinates the roll call, the countdown, speech,
// the hotkeys, the call history and the automatic minimise, which each own
// their state, and runs the start-up and shutdown sequences.
class MainWindow : public QWidget, private OptionsHost
{
    Q_OBJECT

public:
    static constexpr const char *kCaption = "Rolvex- V" ROLVEX_VERSION;
    // directory holds set.ini, data.bak and the classes folder.
    MainWindow(platform::Services &platform, QString directory, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The current class's list.
    QString namesFilePath() const;
    QString historyFilePath() const;

    // The menu's commands (the hotkeys click the first two).
    void callName();
    // 抽取多人…: asks how many, then calls that many at once.
    void pickSeveral();
    // Its hotkey: as many as last time, without asking.
    void pickAgain();
    void startOrExtendCountdown();
    void openNameListEditor();
    // The next call comes from the named class; the round of the class left
    // waits for its return.
    void switchClass(const QString &name);
    void openHistory();
    void openOptions();
    void minimize();
    void showAbout();
    void quit();

    // The name's type as set (a size of 0 is the platform's default size).
    int nameFontSize() const override { return m_nameFontSize; }
    QString nameFontColor() const override { return m_nameFontColor; }
    ColorValue nameBackColor() const override { return m_nameBackColor; }

    const WindowModes &windowModes() const { return *m_modes; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    friend struct WindowDriver; // the tests' driver

    // Start-up and shutdown.
    void startUp();
    void takeRequests();
    void shutDown();
    void buildMenu();
    void readWindowSettings(const SettingsFile &file);
    void readOptions(const SettingsFile &file);
    void writeWindowState();

    void setBorderless(bool borderless);
    void setTransparent(bool transparent);
    // Again as the menu says: the key colour is the window's background colour now.
    void applyTransparency();
    void dragWindow(const QPoint &fromGlobalPos, const QPoint &toGlobalPos);
    void beforeCall();
    // Up on top for a name or the countdown, without taking the keyboard.
    void bringUp();
    void nameShown(const QString &name);
    void reportEmptyList();
    void saveRound();
    void enterCurrentClass();
    void classRenamed();
    void refreshClassMenu();
    void checkCurrentClass();
    void offerNewList();
    void writeHotKeys(SettingsFile &file, const hotkeys::HotKeys &inForce);

    // Opens a dialog modally with the common steps around it.
    void runDialog(const std::function<std::unique_ptr<QDialog>()> &createDialog);
    NameListEditor::Context nameListEditorContext();
    HistoryDialog::Context historyDialogContext();
    // Runs a handler; an error that escapes it goes to the error box.
    void guarded(const std::function<void()> &handler);

    // What the options and font dialogs work with.
    QWidget &dialogOwner() override { return *this; }
    QString settingsDirectory() const override { return m_directory; }
    platform::Messages &messages() override { return *m_platform.messages; }
    speech::Speaker &speaker() override { return m_speaker; }
    const hotkeys::HotKeys &hotKeysInForce() const override { return m_hotKeys.combinations(); }
    bool applyOptions(const OptionsChange &change) override;
    QFont nameFont() const override;
    void setNameFont(const QFont &font) override;
    void setNameFontSize(int points) override;
    void setNameFontColor(const QString &colorText) override;
    void setNameBackColor(ColorValue color);

    platform::Services &m_platform;
    QString m_directory;
    Options m_options;
    classes::ClassList m_classes;

    NameLabel *m_nameLabel = nullptr;
    QLabel *m_countdownLabel = nullptr;
    QMenu *m_menu = nullptr;
    QMenu *m_classMenu = nullptr;
    QActionGroup *m_classActions = nullptr;
    QAction *m_callAction = nullptr;
    QAction *m_countdownAction = nullptr;
    QAction *m_borderlessAction = nullptr;
    QAction *m_transparentAction = nullptr;

    AutoMinimize m_autoMinimize;
    rollcall::RollCall m_rollCall;
    ClassRounds m_classRounds{m_classes, m_rollCall, m_options};
    countdown::Countdown m_countdown;
    speech::Speaker m_speaker;
    hotkeys::GlobalHotKeys m_hotKeys;
    history::CallRecorder m_history;
    std::unique_ptr<WindowModes> m_modes;
    std::unique_ptr<NameOverFullScreen> m_overFullScreen; // made at the first slide show

    int m_nameFontSize = 0;
    QString m_nameFontColor;
    ColorValue m_nameBackColor = colors::clBlack;
    bool m_closed = false;
    bool m_shown = false; // once, at start-up
    bool m_listMissing = false; // at start-up: a first start
    bool m_roundSaveFailed = false; // told once a run
    int m_pickCount = 0; // the last number of names picked at once
};
