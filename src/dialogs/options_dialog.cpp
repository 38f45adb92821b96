#include "dialogs/options_dialog.h"

#include "dialogs/digit_keys.h"
#include "dialogs/font_choice.h"
#include "dialogs/hotkey_edit.h"
#include "hotkeys/global_hotkeys.h"
#include "core/int_text.h"
#include "app/main_window.h"
#include "app/name_label.h"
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
    return hotkeys::modifierFlags(HotKeyEdit::modifiersOf(value));
}

} // namespace

OptionsDialog::OptionsDialog(MainWindow &mainWindow)
    : QDialog(&mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_main(mainWindow)
{
    setObjectName(QStringLiteral("optionsDialog"));
    setWindowTitle(QStringLiteral("其它设置"));

    optionsGroup = new QGroupBox(this);
    speakNamesBox = new QCheckBox(QStringLiteral("启用语音点名"), optionsGroup);
    voiceLabel = new QLabel(QStringLiteral("语音库："), optionsGroup);
    voiceBox = new QComboBox(optionsGroup);
    standInNote = new QLabel(optionsGroup);
    flashBox = new QCheckBox(QStringLiteral("启用名单闪动过渡效果"), optionsGroup);
    minimizeAfterCallBox = new QCheckBox(QStringLiteral("显示名单几秒后最小化窗口"), optionsGroup);
    minimizeSecondsEdit = new QLineEdit(optionsGroup);
    secondsLabel = new QLabel(QStringLiteral("秒"), optionsGroup);
    minimizeAfterStartBox = new QCheckBox(QStringLiteral("软件打开5秒后最小化"), optionsGroup);
    listOrderBox = new QCheckBox(QStringLiteral("顺序点名"), optionsGroup);
    callHotKeyLabel = new QLabel(QStringLiteral("随机点名全局热键"), optionsGroup);
    callHotKeyEdit = new HotKeyEdit(optionsGroup);
    countdownHotKeyLabel = new QLabel(QStringLiteral("倒计时全局热键"), optionsGroup);
    countdownHotKeyEdit = new HotKeyEdit(optionsGroup);
    showHideHotKeyLabel = new QLabel(QStringLiteral("显示或隐藏窗体全局热键"), optionsGroup);
    showHideHotKeyEdit = new HotKeyEdit(optionsGroup);
    backColorLabel = new QLabel(QStringLiteral("窗口背景颜色（透明时无效）："), optionsGroup);
    backColorSwatch = new ColorSwatch(optionsGroup);
    backColorHint = new QLabel(QStringLiteral("(点击颜色块选择)"), optionsGroup);
    fontButton = new QPushButton(QStringLiteral("字体设置..."), this);
    okButton = new QPushButton(QStringLiteral("确定"), this);
    for (QPushButton *button : {okButton, fontButton})
        button->setAutoDefault(false); // Enter in the delay field confirms nothing

    auto *grid = new QGridLayout(optionsGroup);
    const auto row = [grid](QWidget *first, QWidget *second) {
        const int at = grid->rowCount();
        if (second) {
            grid->addWidget(first, at, 0);
            grid->addWidget(second, at, 1);
        } else {
            grid->addWidget(first, at, 0, 1, 2);
        }
    };
    const auto rowOf = [grid](std::initializer_list<QWidget *> widgets) {
        auto *line = new QHBoxLayout;
        for (QWidget *widget : widgets)
            line->addWidget(widget);
        line->addStretch();
        grid->addLayout(line, grid->rowCount(), 0, 1, 2);
    };
    row(speakNamesBox, nullptr);
    row(voiceLabel, voiceBox);
    row(standInNote, nullptr);
    row(flashBox, nullptr);
    minimizeSecondsEdit->setMaximumWidth(minimizeSecondsEdit->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    rowOf({minimizeAfterCallBox, minimizeSecondsEdit, secondsLabel});
    row(minimizeAfterStartBox, nullptr);
    row(listOrderBox, nullptr);
    row(callHotKeyLabel, callHotKeyEdit);
    row(countdownHotKeyLabel, countdownHotKeyEdit);
    row(showHideHotKeyLabel, showHideHotKeyEdit);
    rowOf({backColorLabel, backColorSwatch, backColorHint});
    grid->setColumnStretch(1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(fontButton);
    buttons->addWidget(okButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(optionsGroup);
    layout->addLayout(buttons);

    connect(voiceBox, &QComboBox::activated, this, &OptionsDialog::previewVoice);
    connect(backColorSwatch, &ColorSwatch::clicked, this, &OptionsDialog::chooseBackColor);
    minimizeSecondsEdit->installEventFilter(this);
    connect(fontButton, &QPushButton::clicked, this, [this] { m_main.guarded([this] { openFontDialog(); }); });
    connect(okButton, &QPushButton::clicked, this, [this] { m_main.guarded([this] { confirm(); }); });

    resize(403, 362);
    move(188, 198);
    m_main.guarded([this] { loadValues(); });
}

void OptionsDialog::loadValues()
{
    const SettingsFile file = openSettings(m_main.directory());
    const QString ttsname = file.readText(key::ttsname);
    // Listing the voices takes seconds: the list fills in the background,
    // showing the stored voice as chosen meanwhile.
    speech::listVoices(*voiceBox, *standInNote, m_main.voiceCatalog, ttsname);
    speakNamesBox->setChecked(file.readBool(key::cantts));
    minimizeAfterCallBox->setChecked(file.readBool(key::canautomin));
    minimizeAfterStartBox->setChecked(file.readBool(key::softautomin));
    flashBox->setChecked(file.readBool(key::canrun));
    listOrderBox->setChecked(file.readBool(key::shunxu));
    minimizeSecondsEdit->setText(file.readText(key::mintimeText));
    const std::array<HotKeyEdit *, 3> edits = hotKeyEdits();
    for (std::size_t i = 0; i < edits.size(); ++i)
        edits[i]->setValue(file.readInt(key::kHotKeys[i].key)
                           | HotKeyEdit::bitsOfFlags(file.readInt(key::kHotKeys[i].shift)));

    // What a confirmation compares with is what the program has in force,
    // whatever the file says.
    m_inForce = m_main.options.hotkeys;

    backColorSwatch->setColor(m_main.nameBackColor());
}

void OptionsDialog::previewVoice(int index)
{
    speech::previewVoiceAt(m_main.previewVoice(), m_main.voiceCatalog, index, voiceBox->itemText(index),
                           *m_main.platform().messages);
}

void OptionsDialog::chooseBackColor()
{
    chooseSwatchColor(*backColorSwatch, chooseColor);
}

bool OptionsDialog::acceptsDelayKey(const QKeyEvent &event)
{
    return isDigitFieldKey(event);
}

void OptionsDialog::openFontDialog()
{
    runFontDialog(m_main, this, chooseColor);
}

std::optional<int> OptionsDialog::minimizeSeconds(const QString &text)
{
    const std::optional<int> seconds = parseIntText(text.trimmed());
    if (!seconds || *seconds < 0 || *seconds > kMaxMinimizeSeconds)
        return std::nullopt;
    return seconds;
}

void OptionsDialog::confirm()
{
    if (speech::confirmOnceListed(*okButton, m_main.voiceCatalog, [this] { m_main.guarded([this] { confirm(); }); }))
        return;
    platform::Messages &messages = *m_main.platform().messages;
    const QString voice = voiceBox->currentText();
    if (speakNamesBox->isChecked() && voice.trimmed().isEmpty()) {
        messages.plainMessage(speech::missingVoiceMessage());
        speakNamesBox->setChecked(false);
        return;
    }
    // Refused before anything is written, so a bad delay or a hotkey given
    // twice changes nothing.
    const std::optional<int> seconds = minimizeSeconds(minimizeSecondsEdit->text());
    if (!seconds) {
        messages.plainMessage(QStringLiteral("自动最小化的秒数须是 0 到 %1 之间的整数。").arg(kMaxMinimizeSeconds));
        return;
    }
    if (minimizeAfterCallBox->isChecked() && *seconds == 0) {
        messages.plainMessage(QStringLiteral("自动最小化的秒数为 0 时窗口不会最小化：请填 1 到 %1 之间的秒数，"
                                             "或不勾选“显示名单几秒后最小化窗口”。")
                                  .arg(kMaxMinimizeSeconds));
        return;
    }
    const std::array<HotKey, 3> wanted = chosenHotKeys();
    if (const auto shared = hotkeys::sharedCombination(wanted)) {
        messages.plainMessage(QStringLiteral("%1和%2设成了同一个组合键（%3），请为其中一个另选组合键。")
                                  .arg(hotkeys::hotKeyLabel(shared->first), hotkeys::hotKeyLabel(shared->second),
                                       hotKeyEdits()[std::size_t(shared->first - 1)]->text()));
        return;
    }

    Options &settings = m_main.options;
    SettingsFile file = openSettings(m_main.directory());
    if (!voice.isEmpty()) {
        file.writeText(key::ttsname.name, voice);
        settings.voiceName = voice;
    }
    // Unticked, speech goes off also when no voice is selected.
    file.writeBool(key::cantts.name, speakNamesBox->isChecked());
    settings.speakNames = speakNamesBox->isChecked();
    file.writeText(key::mintime.name, minimizeSecondsEdit->text().trimmed());
    file.writeBool(key::canautomin.name, minimizeAfterCallBox->isChecked());
    file.writeBool(key::softautomin.name, minimizeAfterStartBox->isChecked());
    file.writeBool(key::canrun.name, flashBox->isChecked());
    file.writeBool(key::shunxu.name, listOrderBox->isChecked());

    m_main.MinimizeMs = *seconds * 1000;
    m_main.minimizeAfterCallTimer.setInterval(m_main.MinimizeMs);
    settings.minimizeAfterCall = minimizeAfterCallBox->isChecked();
    settings.flashBeforeCall = flashBox->isChecked();
    // A new order starts a new round; any other change leaves the round
    // being called alone, so that no name comes twice in it.
    if (settings.listOrder != listOrderBox->isChecked()) {
        settings.listOrder = listOrderBox->isChecked();
        m_main.rollCall.reorder(settings.listOrder);
        m_main.rollCall.CallPos = 0;
    }

    if (!applyHotKeys(file, wanted))
        return;

    if (!m_main.transparentAction->isChecked()) {
        m_main.setNameBackColor(backColorSwatch->color());
        QPalette windowPalette = m_main.palette();
        windowPalette.setColor(QPalette::Window, toQColor(backColorSwatch->color()));
        m_main.setPalette(windowPalette);
    }
    m_main.applyTransparency();
    accept();
}

std::array<HotKey, 3> OptionsDialog::chosenHotKeys() const
{
    std::array<HotKey, 3> chosen;
    const std::array<HotKeyEdit *, 3> edits = hotKeyEdits();
    for (std::size_t i = 0; i < edits.size(); ++i)
        chosen[i] = {HotKeyEdit::keyOf(edits[i]->value()), hotKeyFlags(edits[i]->value())};
    return chosen;
}

// Hotkey 1, 2, 3 in turn: a changed one is registered first, and only a
// combination in force reaches the options and the settings file. The first
// refusal stops here, with the refused hotkey's previous combination still
// working and stored.
bool OptionsDialog::applyHotKeys(SettingsFile &file, const std::array<HotKey, 3> &wanted)
{
    Options &settings = m_main.options;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i] != m_inForce[i]) {
            if (!m_main.hotKeys.reregister(static_cast<int>(i) + 1, wanted[i]))
                return false;
            m_inForce[i] = wanted[i];
            settings.hotkeys[i] = wanted[i];
        }
        file.writeInt(key::kHotKeys[i].key.name, wanted[i].key);
        file.writeInt(key::kHotKeys[i].shift.name, wanted[i].modifiers);
    }
    return true;
}

bool OptionsDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == minimizeSecondsEdit && event->type() == QEvent::KeyPress)
        return !acceptsDelayKey(static_cast<const QKeyEvent &>(*event));
    return QDialog::eventFilter(watched, event);
}
