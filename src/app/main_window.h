#pragma once

#include "countdown/countdown.h"
#include "hotkeys/global_hotkeys.h"
#include "platform/services.h"
#include "rollcall/roll_call.h"
#include "core/color_text.h"
#include "core/settings_file.h"
#include "core/interval_timer.h"
#include "speech/voice.h"
#include "speech/voice_catalog.h"

#include <QWidget>

#include <functional>
#include <memory>

class NameLabel;
class QAction;
class QDialog;
class QLabel;
class QMenu;
class WindowModes;

// The main window: the called name in large type, the countdown label, the
// context menu and the four timers. It owns the program's run-time state for
// the whole run and runs the start-up and shutdown sequences.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr const char *kCaption = "Rolvex- V" ROLVEX_VERSION;
    // With speech on, the voices are listed in the background this long after
    // the window first shows, so that the first call need not wait for them;
    // the window settles on screen first.
    static constexpr int kVoiceListingDelayMs = 500;

    // directory holds set.ini and data.bak.
    MainWindow(platform::Services &platform, QString directory, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Controls.
    NameLabel *nameLabel = nullptr;
    QLabel *countdownLabel = nullptr;
    QMenu *menu = nullptr;
    QAction *callAction = nullptr; // 点名
    QAction *countdownAction = nullptr;  // 倒计时
    QAction *nameListAction = nullptr;  // 名单设置
    QAction *optionsAction = nullptr;  // 其它设置
    QAction *minimizeAction = nullptr;  // 最小化
    QAction *borderlessAction = nullptr;  // 无边框
    QAction *transparentAction = nullptr;  // 窗口透明
    QAction *N2 = nullptr;  // separator
    QAction *aboutAction = nullptr;  // 关于
    QAction *quitAction = nullptr;  // 退出软件

    IntervalTimer minimizeAfterCallTimer{0};    // automatic minimise after a shown name
    IntervalTimer minimizeAfterStartTimer{5000}; // minimise once after start-up
    IntervalTimer flashTimer{200};  // flash of random names
    IntervalTimer countdownTimer{1000}; // countdown tick

    // Run-time state.
    Options options;
    int MinimizeMs = 0;
    QString FontColorName;
    rollcall::RollCall rollCall; // Names, CallOrder, CallPos
    countdown::Countdown countdown; // CountdownSecs
    speech::VoiceCatalog voiceCatalog; // the installed voices as last listed
    speech::Voice callVoice;           // speaks the called names

    // The settings dialogs' voice, made on first use and kept for the run.
    speech::Voice &previewVoice();
    hotkeys::GlobalHotKeys hotKeys; // HotKeyId

    const QString &directory() const { return m_directory; }
    QString namesFilePath() const;
    platform::Services &platform() { return m_platform; }

    // Start-up and shutdown.
    void startUp();
    void shutDown();

    // Handlers.
    void callName();
    void startOrExtendCountdown();
    void openNameListEditor();
    void openOptions();
    void minimize();
    void showAbout();
    void quit();
    void N5Click(); // the menu has inverted the check mark already
    void N7Click(); // likewise
    void applyTransparency();
    void dragWindow(const QPoint &fromGlobalPos, const QPoint &toGlobalPos);
    void minimizeAfterCallElapsed();
    void minimizeAfterStartElapsed();

    // Opens a dialog modally with the common steps around it.
    using DialogFactory = std::function<std::unique_ptr<QDialog>(MainWindow &)>;
    void runDialog(const DialogFactory &createDialog);

    // Runs a handler; an error that escapes it goes to the error box.
    void guarded(const std::function<void()> &handler);

    // The name label's font size as set (0 is the platform's default size).
    int nameFontSize() const { return m_nameFontSize; }
    void setNameFontSize(int points);
    void setNameFontColor(const QString &colorText);
    ColorValue nameBackColor() const { return m_nameBackColor; }
    void setNameBackColor(ColorValue color);

    const WindowModes &windowModes() const { return *m_modes; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void buildMenu();
    void readWindowSettings(const SettingsFile &file);
    void readOptions(const SettingsFile &file);
    void writeWindowState();
    void reportEmptyList();
    void offerNewList();

    platform::Services &m_platform;
    QString m_directory;
    std::unique_ptr<WindowModes> m_modes;
    int m_nameFontSize = 0;
    ColorValue m_nameBackColor = colors::clBlack;
    bool m_closed = false;
    bool m_shown = false; // once, at start-up
    bool m_listMissing = false; // at start-up: a first start
    std::unique_ptr<speech::Voice> m_previewVoice;
    bool m_standInTold = false; // that a voice speaks for the configured one
};
