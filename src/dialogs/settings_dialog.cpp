/*
 * Builds the settings form in code, fills it from the settings file and, on confirmation, checks
 * the values, stores them and puts them in force. FormCreate() loads the controls at the end of
 * the constructor. Button1Click() makes its checks before its first write, then updates the file
 * and the main window's shared Settings side by side, then the hotkeys and last the background
 * colour. m_inForce holds the hotkeys in force, so that applyHotKeys() registers only those that
 * differ.
 */
#include "dialogs/settings_dialog.h"

#include "dialogs/digit_keys.h"
#include "dialogs/font_choice.h"
#include "dialogs/hotkey_edit.h"
#include "hotkeys/global_hotkeys.h"
#include "shell/int_text.h"
#include "shell/main_window.h"
#include "shell/name_label.h"
#include "speech/speech_messages.h"
#include "speech/voice_list.h"
#include "speech/voice_output.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The modifier flags the settings file stores for a control's value.
std::uint16_t hotKeyFlags(int value)
{
    // FormCreate() goes the other way with bitsOfFlags() when it loads the stored flags into a
    // control.
    return hotkeys::ShiftToHotKeyMods(HotKeyEdit::modifiersOf(value));
}

} // namespace

TForm_set::TForm_set(TFrmMain &mainWindow)
    : QDialog(&mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_main(mainWindow)
{
    setObjectName(QStringLiteral("Form_set"));
    setWindowTitle(QStringLiteral("其它设置"));

    GroupBox1 = new QGroupBox(this);
    CheckBox1 = new QCheckBox(QStringLiteral("启用语音点名"), GroupBox1);
    Label1 = new QLabel(QStringLiteral("语音库："), GroupBox1);
    ComboBox1 = new QComboBox(GroupBox1);
    Label9 = new QLabel(GroupBox1);
    CheckBox4 = new QCheckBox(QStringLiteral("启用名单闪动过渡效果"), GroupBox1);
    CheckBox2 = new QCheckBox(QStringLiteral("显示名单几秒后最小化窗口"), GroupBox1);
    Edit1 = new QLineEdit(GroupBox1);
    Label3 = new QLabel(QStringLiteral("秒"), GroupBox1);
    CheckBox3 = new QCheckBox(QStringLiteral("软件打开5秒后最小化"), GroupBox1);
    CheckBox5 = new QCheckBox(QStringLiteral("顺序点名"), GroupBox1);
    Label2 = new QLabel(QStringLiteral("随机点名全局热键"), GroupBox1);
    HotKey1 = new HotKeyEdit(GroupBox1);
    Label8 = new QLabel(QStringLiteral("倒计时全局热键"), GroupBox1);
    HotKey3 = new HotKeyEdit(GroupBox1);
    Label4 = new QLabel(QStringLiteral("显示或隐藏窗体全局热键"), GroupBox1);
    HotKey2 = new HotKeyEdit(GroupBox1);
    Label6 = new QLabel(QStringLiteral("窗口背景颜色（透明时无效）："), GroupBox1);
    Label7 = new ColorSwatch(GroupBox1);
    Label5 = new QLabel(QStringLiteral("(点击颜色块选择)"), GroupBox1);
    Button2 = new QPushButton(QStringLiteral("字体设置..."), this);
    Button1 = new QPushButton(QStringLiteral("确定"), this);
    for (QPushButton *button : {Button1, Button2})
        button->setAutoDefault(false); // Enter in the delay field confirms nothing

    auto *grid = new QGridLayout(GroupBox1);
    // rowCount() grows with what is added, so each call appends below the last. A null second
    // widget lets the first span both columns.
    const auto row = [grid](QWidget *first, QWidget *second) {
        const int at = grid->rowCount();
        if (second) {
            grid->addWidget(first, at, 0);
            grid->addWidget(second, at, 1);
        } else {
            grid->addWidget(first, at, 0, 1, 2);
        }
    };
    // Puts several widgets on one line across both columns; the stretch at the end keeps them
    // together on the left.
    const auto rowOf = [grid](std::initializer_list<QWidget *> widgets) {
        auto *line = new QHBoxLayout;
        for (QWidget *widget : widgets)
            line->addWidget(widget);
        line->addStretch();
        grid->addLayout(line, grid->rowCount(), 0, 1, 2);
    };
    row(CheckBox1, nullptr);
    row(Label1, ComboBox1);
    row(Label9, nullptr);
    row(CheckBox4, nullptr);
    // Room for seven digits in the field's own font, plus 12 pixels.
    Edit1->setMaximumWidth(Edit1->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    rowOf({CheckBox2, Edit1, Label3});
    row(CheckBox3, nullptr);
    row(CheckBox5, nullptr);
    row(Label2, HotKey1);
    // Hotkey 3 stands above hotkey 2 on the form, so code that matches controls with settings goes
    // by the order of hotKeyEdits(), not by the layout.
    row(Label8, HotKey3);
    row(Label4, HotKey2);
    rowOf({Label6, Label7, Label5});
    grid->setColumnStretch(1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addLayout(buttons);

    // activated is emitted only when the user picks an entry, so filling the list or setting its
    // current entry in code plays no preview.
    connect(ComboBox1, &QComboBox::activated, this, &TForm_set::ComboBox1Select);
    connect(Label7, &ColorSwatch::clicked, this, &TForm_set::Label7Click);
    Edit1->installEventFilter(this);
    connect(Button2, &QPushButton::clicked, this, [this] { m_main.guarded([this] { Button2Click(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { m_main.guarded([this] { Button1Click(); }); });

    resize(403, 362);
    move(188, 198);
    // Comes last because it writes into the controls created above.
    m_main.guarded([this] { FormCreate(); });
}

void TForm_set::FormCreate()
{
    const SettingsFile file = OpenSettings(m_main.directory());
    const QString ttsname = file.ReadText(key::ttsname);
    // Listing the voices takes seconds: the list fills in the background,
    // showing the stored voice as chosen meanwhile.
    speech::ListVoices(*ComboBox1, *Label9, m_main.voiceCatalog, ttsname);
    CheckBox1->setChecked(file.ReadBool(key::cantts));
    CheckBox2->setChecked(file.ReadBool(key::canautomin));
    CheckBox3->setChecked(file.ReadBool(key::softautomin));
    CheckBox4->setChecked(file.ReadBool(key::canrun));
    CheckBox5->setChecked(file.ReadBool(key::shunxu));
    Edit1->setText(file.ReadText(key::mintimeText));
    // A control's value is the key code and the modifier bits joined by OR, while the file keeps
    // them as two numbers. chosenHotKeys() takes the value apart again.
    const std::array<HotKeyEdit *, 3> edits = hotKeyEdits();
    for (std::size_t i = 0; i < edits.size(); ++i)
        edits[i]->setValue(file.ReadInt(key::kHotKeys[i].key)
                           | HotKeyEdit::bitsOfFlags(file.ReadInt(key::kHotKeys[i].shift)));

    // What a confirmation compares with is what the program has in force,
    // whatever the file says.
    m_inForce = m_main.Settings.hotkeys;

    // The swatch starts from the colour the main window is using, not from one read out of the
    // file.
    Label7->setColor(m_main.nameBackColor());
}

void TForm_set::ComboBox1Select(int index)
{
    speech::PreviewVoiceAt(m_main.previewVoice(), m_main.voiceCatalog, index, ComboBox1->itemText(index),
                           *m_main.platform().messages);
}

void TForm_set::Label7Click()
{
    chooseSwatchColor(*Label7, chooseColor);
}

bool TForm_set::Edit1KeyPress(const QKeyEvent &event)
{
    return isDigitFieldKey(event);
}

void TForm_set::Button2Click()
{
    runFontDialog(m_main, this, chooseColor);
}

std::optional<int> TForm_set::minimizeSeconds(const QString &text)
{
    // Spaces around the number are allowed, so " 5 " gives 5, while -1 gives no value. 0 passes
    // here; Button1Click() refuses it only when minimising after a call is ticked.
    const std::optional<int> seconds = parseIntText(text.trimmed());
    if (!seconds || *seconds < 0 || *seconds > kMaxMinimizeSeconds)
        return std::nullopt;
    return seconds;
}

void TForm_set::Button1Click()
{
    // When this returns true the click ends here, and the callback handed over starts the whole
    // confirmation afresh. It therefore has to stay ahead of the checks and writes.
    if (speech::ConfirmOnceListed(*Button1, m_main.voiceCatalog, [this] { m_main.guarded([this] { Button1Click(); }); }))
        return;
    platform::Messages &messages = *m_main.platform().messages;
    const QString voice = ComboBox1->currentText();
    // Speech needs a voice. Unticking the box leaves the dialog open, and a second confirmation
    // can then go through with speech off.
    if (CheckBox1->isChecked() && voice.trimmed().isEmpty()) {
        messages.plainMessage(speech::missingVoiceMessage());
        CheckBox1->setChecked(false);
        return;
    }
    // Refused before anything is written, so a bad delay or a hotkey given
    // twice changes nothing.
    const std::optional<int> seconds = minimizeSeconds(Edit1->text());
    if (!seconds) {
        messages.plainMessage(QStringLiteral("自动最小化的秒数须是 0 到 %1 之间的整数。").arg(kMaxMinimizeSeconds));
        return;
    }
    // With the box unticked a delay of 0 is accepted and stored.
    if (CheckBox2->isChecked() && *seconds == 0) {
        messages.plainMessage(QStringLiteral("自动最小化的秒数为 0 时窗口不会最小化：请填 1 到 %1 之间的秒数，"
                                             "或不勾选“显示名单几秒后最小化窗口”。")
                                  .arg(kMaxMinimizeSeconds));
        return;
    }
    const std::array<HotKey, 3> wanted = chosenHotKeys();
    // The pair holds hotkey numbers counted from 1, hence the - 1 for the array: if hotkey 2 is
    // the first of the pair, the combination quoted is the text of element 1.
    if (const auto shared = hotkeys::sharedCombination(wanted)) {
        messages.plainMessage(QStringLiteral("%1和%2设成了同一个组合键（%3），请为其中一个另选组合键。")
                                  .arg(hotkeys::HotKeyLabel(shared->first), hotkeys::HotKeyLabel(shared->second),
                                       hotKeyEdits()[std::size_t(shared->first - 1)]->text()));
        return;
    }

    // A reference to the main window's own settings, so each assignment below takes effect there
    // at once.
    SettingsRecord &settings = m_main.Settings;
    SettingsFile file = OpenSettings(m_main.directory());
    // An empty choice leaves the stored voice as it is, in the file and in memory.
    if (!voice.isEmpty()) {
        file.WriteText(key::ttsname.name, voice);
        settings.ttsname = voice;
    }
    // Unticked, speech goes off also when no voice is selected.
    file.WriteBool(key::cantts.name, CheckBox1->isChecked());
    settings.cantts = CheckBox1->isChecked();
    // The text is stored as typed apart from outer spaces; the parsed number is used for the timer
    // below.
    file.WriteText(key::mintime.name, Edit1->text().trimmed());
    file.WriteBool(key::canautomin.name, CheckBox2->isChecked());
    // This option goes to the file only; no setting in memory is changed along with it here.
    file.WriteBool(key::softautomin.name, CheckBox3->isChecked());
    file.WriteBool(key::canrun.name, CheckBox4->isChecked());
    file.WriteBool(key::shunxu.name, CheckBox5->isChecked());

    // 5 seconds become 5000 milliseconds. The range check in minimizeSeconds() is what bounds this
    // product.
    m_main.MinimizeMs = *seconds * 1000;
    m_main.Timer1.setInterval(m_main.MinimizeMs);
    settings.canautomin = CheckBox2->isChecked();
    settings.canrun = CheckBox4->isChecked();
    // A new order starts a new round; any other change leaves the round
    // being called alone, so that no name comes twice in it.
    if (settings.shunxu != CheckBox5->isChecked()) {
        settings.shunxu = CheckBox5->isChecked();
        // The position goes back to 0 along with the new order, so that calling starts at its
        // front and not at the place reached in the old one.
        m_main.rollCall.MakeCallOrder(settings.shunxu);
        m_main.rollCall.CallPos = 0;
    }

    // A refusal keeps the dialog open. The options above are already stored and in force by then,
    // while the colour and transparency steps below are not reached.
    if (!applyHotKeys(file, wanted))
        return;

    // The chosen colour is applied only while N7 is unchecked; otherwise the swatch's value is
    // dropped when the dialog closes. The palette is copied, changed and set back, because
    // palette() hands out a constant reference.
    if (!m_main.N7->isChecked()) {
        m_main.setNameBackColor(Label7->color());
        QPalette windowPalette = m_main.palette();
        windowPalette.setColor(QPalette::Window, toQColor(Label7->color()));
        m_main.setPalette(windowPalette);
    }
    m_main.ApplyTransparency();
    accept();
}

std::array<HotKey, 3> TForm_set::chosenHotKeys() const
{
    std::array<HotKey, 3> chosen;
    const std::array<HotKeyEdit *, 3> edits = hotKeyEdits();
    // Index i means the same hotkey here as in key::kHotKeys, m_inForce and settings.hotkeys, so
    // the four orders must stay in step.
    for (std::size_t i = 0; i < edits.size(); ++i)
        chosen[i] = {HotKeyEdit::keyOf(edits[i]->value()), hotKeyFlags(edits[i]->value())};
    return chosen;
}

// Hotkey 1, 2, 3 in turn: a changed one is registered first, and only a
// combination in force reaches the options and the settings file. The first
// refusal stops here, with the refused hotkey's previous combination still
// working and stored.
bool TForm_set::applyHotKeys(SettingsFile &file, const std::array<HotKey, 3> &wanted)
{
    SettingsRecord &settings = m_main.Settings;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        // m_inForce is updated after each success. If hotkey 2 is refused and the user confirms
        // again, hotkey 1 compares equal and is not registered a second time.
        if (wanted[i] != m_inForce[i]) {
            if (!m_main.hotKeys.Reregister(static_cast<int>(i) + 1, wanted[i]))
                return false;
            m_inForce[i] = wanted[i];
            settings.hotkeys[i] = wanted[i];
        }
        // Written for an unchanged hotkey too, since the file may hold something other than the
        // combination in force.
        file.WriteInt(key::kHotKeys[i].key.name, wanted[i].key);
        file.WriteInt(key::kHotKeys[i].shift.name, wanted[i].modifiers);
    }
    return true;
}

bool TForm_set::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true swallows the event, so the negation drops the keys that isDigitFieldKey()
    // does not accept. Pasting from the field's context menu needs no key press and passes by this
    // filter, which is why minimizeSeconds() still checks the text.
    if (watched == Edit1 && event->type() == QEvent::KeyPress)
        return !Edit1KeyPress(static_cast<const QKeyEvent &>(*event));
    return QDialog::eventFilter(watched, event);
}
