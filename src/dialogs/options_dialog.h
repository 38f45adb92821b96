#pragma once

#include "dialogs/color_swatch.h"
#include "dialogs/options_host.h"

#include <QDialog>

#include <array>
#include <optional>

class HotKeyEdit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;

// "其它设置": speech and its voice, the flash, list order, the call history,
// the two automatic minimisings and their delay, the hotkeys and the name area's
// background colour. It shows what the settings file holds; confirming
// checks the values and hands them to the host, which writes the file and
// puts them in force at once.
class OptionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit OptionsDialog(OptionsHost &host);

    QGroupBox *optionsGroup = nullptr;
    QCheckBox *speakNamesBox = nullptr; // 启用语音点名
    QLabel *voiceLabel = nullptr;
    QComboBox *voiceBox = nullptr; // the installed voices
    QLabel *standInNote = nullptr; // which voice stands in for a stored one not installed
    QCheckBox *flashBox = nullptr; // 启用名单闪动过渡效果
    QCheckBox *minimizeAfterCallBox = nullptr; // 显示名单几秒后最小化窗口
    QLineEdit *minimizeSecondsEdit = nullptr; // its seconds
    QLabel *secondsLabel = nullptr;
    QCheckBox *minimizeAfterStartBox = nullptr; // 软件打开5秒后最小化
    QCheckBox *listOrderBox = nullptr; // 顺序点名
    QCheckBox *keepRoundBox = nullptr; // 下次打开时接着本轮点名
    QCheckBox *recordHistoryBox = nullptr; // 记录点名历史
    QLabel *callHotKeyLabel = nullptr;
    HotKeyEdit *callHotKeyEdit = nullptr; // roll call
    QLabel *countdownHotKeyLabel = nullptr;
    HotKeyEdit *countdownHotKeyEdit = nullptr; // countdown
    QLabel *showHideHotKeyLabel = nullptr;
    HotKeyEdit *showHideHotKeyEdit = nullptr; // show or hide
    QLabel *pickHotKeyLabel = nullptr;
    HotKeyEdit *pickHotKeyEdit = nullptr; // several names at once
    QLabel *backColorLabel = nullptr;
    ColorSwatch *backColorSwatch = nullptr; // background of the name area
    QLabel *backColorHint = nullptr;
    QPushButton *fontButton = nullptr; // 字体设置...
    QPushButton *okButton = nullptr; // 确定

    // Also handed to the font dialog.
    ChooseColor chooseColor = askColor;

    void previewVoice(int index);
    void chooseBackColor();
    bool acceptsDelayKey(const QKeyEvent &event);
    void openFontDialog();
    void confirm();

    // The delay field's seconds when they lie in 0 to kMaxMinimizeSeconds.
    static std::optional<int> minimizeSeconds(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadValues();
    hotkeys::HotKeys chosenHotKeys() const;
    // Hotkey controls in the order of hotkey 1 to 4.
    std::array<HotKeyEdit *, hotkeys::kHotKeyCount> hotKeyEdits() const
    {
        return {callHotKeyEdit, showHideHotKeyEdit, countdownHotKeyEdit, pickHotKeyEdit};
    }

    OptionsHost &m_host;
};
