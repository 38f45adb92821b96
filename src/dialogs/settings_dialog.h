#pragma once

#include "dialogs/color_swatch.h"
#include "shell/settings.h"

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
class TFrmMain;

// "其它设置": speech and its voice, the flash, list order, the two automatic
// minimisings and their delay, the three hotkeys and the name area's
// background colour. It shows what the settings file holds; confirming
// writes the file and puts the values in force at once.
class TForm_set : public QDialog
{
    Q_OBJECT

public:
    // The longest automatic-minimise delay the field takes, in seconds.
    static constexpr int kMaxMinimizeSeconds = 86400;

    explicit TForm_set(TFrmMain &mainWindow);

    QGroupBox *GroupBox1 = nullptr;
    QCheckBox *CheckBox1 = nullptr; // 启用语音点名
    QLabel *Label1 = nullptr;
    QComboBox *ComboBox1 = nullptr; // the installed voices
    QLabel *Label9 = nullptr;       // which voice stands in for a stored one not installed
    QCheckBox *CheckBox4 = nullptr; // 启用名单闪动过渡效果
    QCheckBox *CheckBox2 = nullptr; // 显示名单几秒后最小化窗口
    QLineEdit *Edit1 = nullptr;     // its seconds
    QLabel *Label3 = nullptr;
    QCheckBox *CheckBox3 = nullptr; // 软件打开5秒后最小化
    QCheckBox *CheckBox5 = nullptr; // 顺序点名
    QLabel *Label2 = nullptr;
    HotKeyEdit *HotKey1 = nullptr; // roll call
    QLabel *Label8 = nullptr;
    HotKeyEdit *HotKey3 = nullptr; // countdown
    QLabel *Label4 = nullptr;
    HotKeyEdit *HotKey2 = nullptr; // show or hide
    QLabel *Label6 = nullptr;
    ColorSwatch *Label7 = nullptr; // background of the name area
    QLabel *Label5 = nullptr;
    QPushButton *Button2 = nullptr; // 字体设置...
    QPushButton *Button1 = nullptr; // 确定

    // Also handed to the font dialog.
    ChooseColor chooseColor = askColor;

    void FormCreate();
    void ComboBox1Select(int index);
    void Label7Click();
    bool Edit1KeyPress(const QKeyEvent &event);
    void Button2Click();
    void Button1Click();

    // The delay field's seconds when they lie in 0 to kMaxMinimizeSeconds.
    static std::optional<int> minimizeSeconds(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<HotKey, 3> chosenHotKeys() const;
    bool applyHotKeys(SettingsFile &file, const std::array<HotKey, 3> &wanted);
    // Hotkey controls in the order of hotkey 1, 2, 3.
    std::array<HotKeyEdit *, 3> hotKeyEdits() const { return {HotKey1, HotKey2, HotKey3}; }

    TFrmMain &m_main;
    std::array<HotKey, 3> m_inForce{}; // the combination each hotkey has in force
};
