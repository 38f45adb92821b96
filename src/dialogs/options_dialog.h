#pragma once

#include "core/color_text.h"
#include "core/options_file.h"
#include "dialogs/color_swatch.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class HotKeyEdit;
class NameFont;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace platform {
class Messages;
}
namespace speech {
class Speaker;
}

// "其它设置": speech and its voice, the flash, list order, the call history,
// the two automatic minimisings and their delay, the hotkeys and the name area's
// background colour. It shows what the settings file holds; confirming
// checks the values and hands them to apply, which writes the file and puts
// them in force at once.
class OptionsDialog : public QDialog
{
    Q_OBJECT

public:
    // What a confirmation hands on: the options as the settings file is to
    // store them, and the name area's background colour.
    struct Change
    {
        StoredOptions stored;
        ColorValue backColor = 0;
    };

    struct Context
    {
        QWidget &parent; // the dialog is centred on it
        QString settingsDirectory;
        platform::Messages &messages;
        speech::Speaker &speaker;
        NameFont &nameFont; // what the font dialog changes
        ColorValue backColor; // the name area's background colour in force
        // Writes the change to the settings file and puts it in force. False
        // when a changed hotkey was refused (and told): the dialog stays
        // open, and nothing has been written or changed.
        std::function<bool(const Change &)> apply;
    };

    explicit OptionsDialog(Context context);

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
    HotKeyCombinations chosenHotKeys() const;
    // Hotkey controls in the order of hotkey 1 to 4.
    std::array<HotKeyEdit *, kHotKeyCount> hotKeyEdits() const
    {
        return {callHotKeyEdit, showHideHotKeyEdit, countdownHotKeyEdit, pickHotKeyEdit};
    }

    Context m_context;
};
