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
class QKeyEvent;
class QLineEdit;
class QPushButton;
class VoiceBox;

namespace platform {
class Messages;
}
namespace speech {
class Speaker;
}

// "其它设置": speech and its voice, the flash, list order, the call history,
// the two automatic minimisings and their delay, the hotkeys, whether the
// name grows with the window and the name area's background colour. It shows
// what the settings file holds; confirming checks the values and hands them
// to apply, which writes the file and puts them in force at once.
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
        QList<LanguageOffer> languages; // the languages the program has
        // Writes the change to the settings file and puts it in force. False
        // when a changed hotkey was refused (and told): the dialog stays
        // open, and nothing has been written or changed.
        std::function<bool(const Change &)> apply;
    };

    explicit OptionsDialog(Context context);

    // Also handed to the font dialog.
    ChooseColor chooseColor = askColor;

    // The delay field's seconds when they lie in 0 to kMaxMinimizeSeconds.
    static std::optional<int> minimizeSeconds(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadValues();
    void previewVoice(int index);
    void chooseBackColor();
    bool acceptsDelayKey(const QKeyEvent &event);
    void openFontDialog();
    // Checks the values and hands them to apply; the dialog closes once
    // they are in force.
    void confirm();
    HotKeyCombinations chosenHotKeys() const;
    // Hotkey controls in the order of hotkey 1 to 5.
    std::array<HotKeyEdit *, kHotKeyCount> hotKeyEdits() const
    {
        return {m_callHotKeyEdit, m_showHideHotKeyEdit, m_countdownHotKeyEdit, m_pickHotKeyEdit, m_undoHotKeyEdit};
    }

    QCheckBox *m_speakNamesBox = nullptr; // 启用语音点名
    QComboBox *m_voiceBox = nullptr; // the installed voices
    QLabel *m_standInNote = nullptr; // which voices the automatic entry reads with
    VoiceBox *m_voices = nullptr; // fills the voice list and the note, and tells what was picked
    QCheckBox *m_flashBox = nullptr; // 启用名单闪动过渡效果
    QCheckBox *m_minimizeAfterCallBox = nullptr; // 显示名单几秒后最小化窗口
    QLineEdit *m_minimizeSecondsEdit = nullptr; // its seconds
    QCheckBox *m_minimizeAfterStartBox = nullptr; // 软件打开5秒后最小化
    QCheckBox *m_listOrderBox = nullptr; // 顺序点名
    QCheckBox *m_keepRoundBox = nullptr; // 下次打开时接着本轮点名
    QCheckBox *m_recordHistoryBox = nullptr; // 记录点名历史
    QComboBox *m_languageBox = nullptr; // 界面语言: follow the system, 中文, English
    QCheckBox *m_nameGrowsBox = nullptr; // 名字随窗口放大
    HotKeyEdit *m_callHotKeyEdit = nullptr; // roll call
    HotKeyEdit *m_countdownHotKeyEdit = nullptr; // countdown
    HotKeyEdit *m_showHideHotKeyEdit = nullptr; // show or hide
    HotKeyEdit *m_pickHotKeyEdit = nullptr; // several names at once
    HotKeyEdit *m_undoHotKeyEdit = nullptr; // takes back the last call
    ColorSwatch *m_backColorSwatch = nullptr; // background of the name area
    QPushButton *m_okButton = nullptr; // 确定
    Context m_context;
};
