#include "dialogs/options_dialog.h"

#include "core/int_text.h"
#include "dialogs/digit_keys.h"
#include "dialogs/error_box.h"
#include "dialogs/font_choice.h"
#include "dialogs/hotkey_edit.h"
#include "dialogs/voice_box.h"
#include "hotkeys/hot_key.h"
#include "platform/messages.h"
#include "speech/speaker.h"
#include "speech/speech_messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <utility>

OptionsDialog::OptionsDialog(Context context)
    : QDialog(&context.parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_context(std::move(context))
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
    keepRoundBox = new QCheckBox(QStringLiteral("下次打开时接着本轮点名"), optionsGroup);
    recordHistoryBox = new QCheckBox(QStringLiteral("记录点名历史"), optionsGroup);
    callHotKeyLabel = new QLabel(QStringLiteral("随机点名全局热键"), optionsGroup);
    callHotKeyEdit = new HotKeyEdit(optionsGroup);
    countdownHotKeyLabel = new QLabel(QStringLiteral("倒计时全局热键"), optionsGroup);
    countdownHotKeyEdit = new HotKeyEdit(optionsGroup);
    showHideHotKeyLabel = new QLabel(QStringLiteral("显示或隐藏窗体全局热键"), optionsGroup);
    showHideHotKeyEdit = new HotKeyEdit(optionsGroup);
    pickHotKeyLabel = new QLabel(QStringLiteral("抽取多人全局热键"), optionsGroup);
    pickHotKeyEdit = new HotKeyEdit(optionsGroup);
    callHotKeyEdit->setObjectName(QStringLiteral("callHotKeyEdit"));
    countdownHotKeyEdit->setObjectName(QStringLiteral("countdownHotKeyEdit"));
    showHideHotKeyEdit->setObjectName(QStringLiteral("showHideHotKeyEdit"));
    pickHotKeyEdit->setObjectName(QStringLiteral("pickHotKeyEdit"));
    backColorLabel = new QLabel(QStringLiteral("窗口背景颜色（透明时无效）："), optionsGroup);
    backColorSwatch = new ColorSwatch(optionsGroup);
    backColorHint = new QLabel(QStringLiteral("(点击颜色块选择)"), optionsGroup);
    fontButton = new QPushButton(QStringLiteral("字体设置..."), this);
    okButton = new QPushButton(QStringLiteral("确定"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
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
    minimizeSecondsEdit->setMaximumWidth(
        minimizeSecondsEdit->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    rowOf({minimizeAfterCallBox, minimizeSecondsEdit, secondsLabel});
    row(minimizeAfterStartBox, nullptr);
    row(listOrderBox, nullptr);
    row(keepRoundBox, nullptr);
    row(recordHistoryBox, nullptr);
    // Each hotkey field with its 清除 button, named after the field.
    const auto hotKeyRow = [grid, this](QLabel *label, HotKeyEdit *edit) {
        auto *clear = new QToolButton(optionsGroup);
        clear->setObjectName(edit->objectName() + QStringLiteral("Clear"));
        clear->setDefaultAction(edit->clearAction());
        auto *line = new QHBoxLayout;
        line->addWidget(edit);
        line->addWidget(clear);
        const int at = grid->rowCount();
        grid->addWidget(label, at, 0);
        grid->addLayout(line, at, 1);
    };
    hotKeyRow(callHotKeyLabel, callHotKeyEdit);
    hotKeyRow(countdownHotKeyLabel, countdownHotKeyEdit);
    hotKeyRow(showHideHotKeyLabel, showHideHotKeyEdit);
    hotKeyRow(pickHotKeyLabel, pickHotKeyEdit);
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
    connect(fontButton, &QPushButton::clicked, this,
            [this] { guarded(m_context.messages, [this] { openFontDialog(); }); });
    connect(okButton, &QPushButton::clicked, this, [this] { guarded(m_context.messages, [this] { confirm(); }); });

    resize(403, 362);
    move(188, 198);
    guarded(m_context.messages, [this] { loadValues(); });
}

void OptionsDialog::loadValues()
{
    const StoredOptions stored = OptionsFile(m_context.settingsDirectory).read();
    const Options &options = stored.options;
    // Listing the voices takes seconds: the list fills in the background,
    // showing the stored voice as chosen meanwhile.
    fillVoiceBox(*voiceBox, *standInNote, m_context.speaker.voices(), options.voiceName);
    speakNamesBox->setChecked(options.speakNames);
    minimizeAfterCallBox->setChecked(options.minimizeAfterCall);
    minimizeAfterStartBox->setChecked(options.minimizeAfterStart);
    flashBox->setChecked(options.flashBeforeCall);
    listOrderBox->setChecked(options.listOrder);
    keepRoundBox->setChecked(options.keepRound);
    recordHistoryBox->setChecked(options.recordHistory);
    minimizeSecondsEdit->setText(stored.minimizeSecondsText);
    const std::array<HotKeyEdit *, kHotKeyCount> edits = hotKeyEdits();
    for (std::size_t i = 0; i < edits.size(); ++i)
        edits[i]->setValue(hotkeys::field::valueOf(stored.hotkeys[i]));

    backColorSwatch->setColor(m_context.backColor);
}

void OptionsDialog::previewVoice(int index)
{
    m_context.speaker.preview(index, voiceBox->itemText(index));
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
    runFontDialog(m_context.nameFont, m_context.messages, &m_context.parent, this, chooseColor);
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
    if (confirmOnceListed(*okButton, m_context.speaker.voices(),
                          [this] { guarded(m_context.messages, [this] { confirm(); }); }))
        return;
    platform::Messages &messages = m_context.messages;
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
    const HotKeyCombinations wanted = chosenHotKeys();
    if (const auto shared = hotkeys::sharedCombination(wanted)) {
        messages.plainMessage(QStringLiteral("%1和%2设成了同一个组合键（%3），请为其中一个另选组合键。")
                                  .arg(hotkeys::hotKeyLabel(shared->first), hotkeys::hotKeyLabel(shared->second),
                                       hotKeyEdits()[std::size_t(shared->first - 1)]->text()));
        return;
    }

    Change change;
    Options &options = change.stored.options;
    options.voiceName = voice;
    options.speakNames = speakNamesBox->isChecked();
    options.minimizeAfterCall = minimizeAfterCallBox->isChecked();
    options.minimizeAfterStart = minimizeAfterStartBox->isChecked();
    options.flashBeforeCall = flashBox->isChecked();
    options.listOrder = listOrderBox->isChecked();
    options.keepRound = keepRoundBox->isChecked();
    options.recordHistory = recordHistoryBox->isChecked();
    change.stored.minimizeSecondsText = minimizeSecondsEdit->text().trimmed();
    change.stored.minimizeSeconds = *seconds;
    change.stored.hotkeys = wanted;
    change.backColor = backColorSwatch->color();
    if (m_context.apply(change))
        accept();
}

HotKeyCombinations OptionsDialog::chosenHotKeys() const
{
    HotKeyCombinations chosen;
    const std::array<HotKeyEdit *, kHotKeyCount> edits = hotKeyEdits();
    for (std::size_t i = 0; i < edits.size(); ++i)
        chosen[i] = hotkeys::field::hotKeyOf(edits[i]->value());
    return chosen;
}

bool OptionsDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == minimizeSecondsEdit && event->type() == QEvent::KeyPress)
        return !acceptsDelayKey(static_cast<const QKeyEvent &>(*event));
    return QDialog::eventFilter(watched, event);
}
