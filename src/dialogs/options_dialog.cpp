/*
 * Shows the stored options in a form and turns the form back into one Change for the program to
 * apply. The constructor builds the controls and then calls loadValues(), which reads the settings
 * directory; confirm() checks the entries, collects them and closes the dialog only if
 * m_context.apply accepts them. Until then edits live in the controls alone, apart from the font
 * dialog, which works directly on m_context.nameFont. The voice list fills in the background, so
 * confirming may have to wait for it. Hotkeys are matched to their fields purely by position in
 * hotKeyEdits().
 */
#include "dialogs/options_dialog.h"

#include "core/int_text.h"
#include "dialogs/digit_keys.h"
#include "dialogs/error_box.h"
#include "dialogs/font_choice.h"
#include "dialogs/hotkey_edit.h"
#include "dialogs/named_widget.h"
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

#include <algorithm>
#include <utility>

// The base class is initialised before m_context, so context.parent is read before the context is
// moved from. CustomizeWindowHint switches off the default title bar hints, leaving the title and
// the close button named here.
OptionsDialog::OptionsDialog(Context context)
    : QDialog(&context.parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_context(std::move(context))
{
    setObjectName(QStringLiteral("optionsDialog"));
    setWindowTitle(tr("其它设置"));

    auto *group = namedWidget<QGroupBox>("options", this);
    m_speakNamesBox = namedWidget<QCheckBox>("speakNames", tr("启用语音点名"), group);
    auto *voiceLabel = namedWidget<QLabel>("voiceLabel", tr("语音库："), group);
    m_voiceBox = namedWidget<QComboBox>("voice", group);
    voiceLabel->setBuddy(m_voiceBox);
    m_standInNote = namedWidget<QLabel>("standInNote", group);
    // It takes references to the combo box and the note, so both must exist by now.
    m_voices = new VoiceBox(*m_voiceBox, *m_standInNote);
    m_flashBox = namedWidget<QCheckBox>("flash", tr("启用名单闪动过渡效果"), group);
    m_minimizeAfterCallBox = namedWidget<QCheckBox>("minimizeAfterCall", tr("显示名单几秒后最小化窗口"), group);
    m_minimizeSecondsEdit = namedWidget<QLineEdit>("minimizeSeconds", group);
    // Its check box says what it is for, and no label stands before it.
    m_minimizeSecondsEdit->setAccessibleName(tr("自动最小化的秒数"));
    auto *secondsLabel = namedWidget<QLabel>("secondsLabel", tr("秒"), group);
    m_minimizeAfterStartBox = namedWidget<QCheckBox>("minimizeAfterStart", tr("软件打开5秒后最小化"), group);
    m_listOrderBox = namedWidget<QCheckBox>("listOrder", tr("顺序点名"), group);
    m_keepRoundBox = namedWidget<QCheckBox>("keepRound", tr("下次打开时接着本轮点名"), group);
    m_recordHistoryBox = namedWidget<QCheckBox>("recordHistory", tr("记录点名历史"), group);
    auto *languageLabel = namedWidget<QLabel>("languageLabel", tr("界面语言："), group);
    m_languageBox = namedWidget<QComboBox>("language", group);
    // Each language is offered in its own words, so that a teacher finds
    // theirs whichever language the interface is in.
    m_languageBox->addItem(tr("跟随系统"), QString());
    for (const LanguageOffer &offer : m_context.languages)
        m_languageBox->addItem(offer.name, offer.language.code());
    languageLabel->setBuddy(m_languageBox);
    auto *callHotKeyLabel = namedWidget<QLabel>("callHotKeyLabel", tr("随机点名全局热键"), group);
    m_callHotKeyEdit = namedWidget<HotKeyEdit>("callHotKey", group);
    auto *countdownHotKeyLabel = namedWidget<QLabel>("countdownHotKeyLabel", tr("倒计时全局热键"), group);
    m_countdownHotKeyEdit = namedWidget<HotKeyEdit>("countdownHotKey", group);
    auto *showHideHotKeyLabel = namedWidget<QLabel>("showHideHotKeyLabel", tr("显示或隐藏窗体全局热键"), group);
    m_showHideHotKeyEdit = namedWidget<HotKeyEdit>("showHideHotKey", group);
    auto *pickHotKeyLabel = namedWidget<QLabel>("pickHotKeyLabel", tr("抽取多人全局热键"), group);
    m_pickHotKeyEdit = namedWidget<HotKeyEdit>("pickHotKey", group);
    auto *undoHotKeyLabel = namedWidget<QLabel>("undoHotKeyLabel", tr("撤销点名全局热键"), group);
    m_undoHotKeyEdit = namedWidget<HotKeyEdit>("undoHotKey", group);
    auto *defaultHotKeysButton = namedWidget<QPushButton>("defaultHotKeys", tr("恢复默认热键"), group);
    // Push buttons in a dialog are auto-default, so without this Enter in a line edit could press
    // it and reset every hotkey field.
    defaultHotKeysButton->setAutoDefault(false);
    // Why a combination pressed in a hotkey field was not taken.
    auto *hotKeyNote = namedWidget<QLabel>("hotKeyNote", group);
    hotKeyNote->setTextFormat(Qt::PlainText);
    hotKeyNote->setWordWrap(true);
    hotKeyNote->hide();
    m_nameGrowsBox = namedWidget<QCheckBox>("nameGrowsWithWindow", tr("名字随窗口放大"), group);
    auto *backColorLabel = namedWidget<QLabel>("backColorLabel", tr("窗口背景颜色（透明时无效）："), group);
    m_backColorSwatch = namedWidget<ColorSwatch>("backColor", group);
    m_backColorSwatch->setAccessibleName(tr("窗口背景颜色"));
    auto *backColorHint = namedWidget<QLabel>("backColorHint", tr("(点击颜色块选择)"), group);
    auto *fontButton = namedWidget<QPushButton>("font", tr("字体设置..."), this);
    m_okButton = namedWidget<QPushButton>("ok", tr("确定"), this);
    for (QPushButton *button : {m_okButton, fontButton})
        button->setAutoDefault(false); // Enter in the delay field confirms nothing

    auto *grid = new QGridLayout(group);
    // Appends a row; a null second widget lets the first span both columns. The row number is read
    // once beforehand, because adding the first widget raises rowCount() and would push the second
    // one a row lower.
    const auto row = [grid](QWidget *first, QWidget *second) {
        const int at = grid->rowCount();
        if (second) {
            grid->addWidget(first, at, 0);
            grid->addWidget(second, at, 1);
        } else {
            grid->addWidget(first, at, 0, 1, 2);
        }
    };
    // Puts several widgets side by side in a row that spans both columns; the stretch at the end
    // keeps them together at the leading edge.
    const auto rowOf = [grid](std::initializer_list<QWidget *> widgets) {
        auto *line = new QHBoxLayout;
        for (QWidget *widget : widgets)
            line->addWidget(widget);
        line->addStretch();
        grid->addLayout(line, grid->rowCount(), 0, 1, 2);
    };
    row(m_speakNamesBox, nullptr);
    row(voiceLabel, m_voiceBox);
    row(m_standInNote, nullptr);
    row(m_flashBox, nullptr);
    // Room for seven digits in the field's own font plus 12 pixels, so the width follows the font
    // size.
    m_minimizeSecondsEdit->setMaximumWidth(
        m_minimizeSecondsEdit->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    rowOf({m_minimizeAfterCallBox, m_minimizeSecondsEdit, secondsLabel});
    row(m_minimizeAfterStartBox, nullptr);
    row(m_listOrderBox, nullptr);
    row(m_keepRoundBox, nullptr);
    row(m_recordHistoryBox, nullptr);
    row(languageLabel, m_languageBox);
    // Each hotkey field with its 清除 button, named after the field; the
    // label names the field for a screen reader too, and the button says
    // whose key it clears.
    const auto hotKeyRow = [grid, group](QLabel *label, HotKeyEdit *edit) {
        label->setBuddy(edit);
        auto *clear = new QToolButton(group);
        clear->setObjectName(edit->objectName() + QStringLiteral("Clear"));
        // The button takes its text, tooltip and enabled state from the field's action, so it
        // greys out by itself when HotKeyEdit::setValue() is given 0.
        clear->setDefaultAction(edit->clearAction());
        clear->setAccessibleName(tr("清除%1").arg(label->text()));
        auto *line = new QHBoxLayout;
        line->addWidget(edit);
        line->addWidget(clear);
        const int at = grid->rowCount();
        grid->addWidget(label, at, 0);
        grid->addLayout(line, at, 1);
    };
    hotKeyRow(callHotKeyLabel, m_callHotKeyEdit);
    hotKeyRow(countdownHotKeyLabel, m_countdownHotKeyEdit);
    hotKeyRow(showHideHotKeyLabel, m_showHideHotKeyEdit);
    hotKeyRow(pickHotKeyLabel, m_pickHotKeyEdit);
    hotKeyRow(undoHotKeyLabel, m_undoHotKeyEdit);
    row(hotKeyNote, nullptr);
    rowOf({defaultHotKeysButton});
    row(m_nameGrowsBox, nullptr);
    rowOf({backColorLabel, m_backColorSwatch, backColorHint});
    grid->setColumnStretch(1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(fontButton);
    buttons->addWidget(m_okButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);

    // activated comes only from the user's choice, so filling the list or selecting the stored
    // voice in code does not start a preview.
    connect(m_voiceBox, &QComboBox::activated, this, &OptionsDialog::previewVoice);
    connect(m_backColorSwatch, &ColorSwatch::clicked, this, &OptionsDialog::chooseBackColor);
    m_minimizeSecondsEdit->installEventFilter(this);
    connect(fontButton, &QPushButton::clicked, this,
            [this] { guarded(m_context.messages, [this] { openFontDialog(); }); });
    // All the fields share one note, which therefore speaks of the latest key pressed in any of
    // them; an empty note hides it.
    for (HotKeyEdit *edit : hotKeyEdits()) {
        connect(edit, &HotKeyEdit::noted, hotKeyNote, [hotKeyNote](const QString &note) {
            hotKeyNote->setText(note);
            hotKeyNote->setVisible(!note.isEmpty());
        });
    }
    // Changes only the fields; the defaults are stored when the dialog is confirmed. setValue()
    // does not emit noted, so an old refusal has to be hidden by hand.
    connect(defaultHotKeysButton, &QPushButton::clicked, this, [this, hotKeyNote] {
        const HotKeyCombinations defaults = OptionsFile::defaultHotKeys();
        const std::array<HotKeyEdit *, kHotKeyCount> edits = hotKeyEdits();
        for (std::size_t i = 0; i < edits.size(); ++i)
            edits[i]->setValue(hotkeys::field::valueOf(defaults[i]));
        hotKeyNote->hide();
    });
    connect(m_okButton, &QPushButton::clicked, this, [this] { guarded(m_context.messages, [this] { confirm(); }); });

    resize(403, 362);
    // Comes last because it writes into the controls made above. If it throws, the guard keeps the
    // exception out of the constructor, and controls not yet reached keep their initial state.
    guarded(m_context.messages, [this] { loadValues(); });
}

void OptionsDialog::loadValues()
{
    const StoredOptions stored = OptionsFile(m_context.settingsDirectory).read();
    const Options &options = stored.options;
    // Listing the voices takes seconds: the list fills in the background,
    // showing the stored voice as chosen meanwhile.
    m_voices->fill(m_context.speaker.voices(), options.voiceName, m_context.speaker.language());
    m_speakNamesBox->setChecked(options.speakNames);
    m_minimizeAfterCallBox->setChecked(options.minimizeAfterCall);
    m_minimizeAfterStartBox->setChecked(options.minimizeAfterStart);
    m_flashBox->setChecked(options.flashBeforeCall);
    m_listOrderBox->setChecked(options.listOrder);
    m_keepRoundBox->setChecked(options.keepRound);
    m_recordHistoryBox->setChecked(options.recordHistory);
    m_nameGrowsBox->setChecked(options.nameGrowsWithWindow);
    // A language the program does not have is followed as the system's.
    m_languageBox->setCurrentIndex(
        std::max(0, m_languageBox->findData(options.language ? options.language->code() : QString())));
    // The text is shown as stored, not rebuilt from the number; confirm() checks its range.
    m_minimizeSecondsEdit->setText(stored.minimizeSecondsText);
    // Element i of stored.hotkeys belongs to element i of hotKeyEdits(). chosenHotKeys() relies on
    // the same pairing, so the two orders can only be changed together.
    const std::array<HotKeyEdit *, kHotKeyCount> edits = hotKeyEdits();
    for (std::size_t i = 0; i < edits.size(); ++i)
        edits[i]->setValue(hotkeys::field::valueOf(stored.hotkeys[i]));

    // The one value here that comes from the context and not from the stored options.
    m_backColorSwatch->setColor(m_context.backColor);
}

// Called with the row the user picked. It only plays a sample; the choice itself is read in
// confirm() through voiceName().
void OptionsDialog::previewVoice(int index)
{
    if (m_voices->isAutomatic(index))
        m_context.speaker.previewAutomatic();
    else
        m_context.speaker.preview(index, m_voiceBox->itemText(index));
}

// The colour picked stays in the swatch, where confirm() reads it.
void OptionsDialog::chooseBackColor()
{
    chooseSwatchColor(*m_backColorSwatch, chooseColor);
}

bool OptionsDialog::acceptsDelayKey(const QKeyEvent &event)
{
    return isDigitFieldKey(event);
}

// The font is not part of the Change built in confirm(), so closing the options dialog without OK
// does not take back what was set there.
void OptionsDialog::openFontDialog()
{
    runFontDialog(m_context.nameFont, m_context.messages, &m_context.parent, this, chooseColor);
}

// Gives nullopt for text that is no integer or is outside 0 to kMaxMinimizeSeconds. Surrounding
// blanks are ignored: " 0 " gives 0, while "-1" gives nullopt. Whether 0 makes sense is left to
// confirm(), as that depends on the check box.
std::optional<int> OptionsDialog::minimizeSeconds(const QString &text)
{
    const std::optional<int> seconds = parseIntText(text.trimmed());
    if (!seconds || *seconds < 0 || *seconds > kMaxMinimizeSeconds)
        return std::nullopt;
    return seconds;
}

void OptionsDialog::confirm()
{
    // A true result means the voices are still being listed and confirming is put off; the
    // callback then runs confirm() from the start. It needs a guard of its own, because by then
    // the guarded call from the button click has returned.
    if (confirmOnceListed(*m_okButton, m_context.speaker.voices(),
                          [this] { guarded(m_context.messages, [this] { confirm(); }); }))
        return;
    platform::Messages &messages = m_context.messages;
    // Unticking the box lets the next press of OK get past this check, with speech turned off.
    if (m_speakNamesBox->isChecked() && !m_voices->hasVoice()) {
        messages.plainMessage(speech::missingVoiceMessage());
        m_speakNamesBox->setChecked(false);
        return;
    }
    // Refused before anything is written, so a bad delay or a hotkey given
    // twice changes nothing.
    const std::optional<int> seconds = minimizeSeconds(m_minimizeSecondsEdit->text());
    // Checked even when minimizing is turned off, since the delay is stored either way.
    if (!seconds) {
        messages.plainMessage(tr("自动最小化的秒数须是 0 到 %1 之间的整数。").arg(kMaxMinimizeSeconds));
        return;
    }
    // Zero is refused only together with the ticked box; with the box clear, 0 passes and is
    // stored.
    if (m_minimizeAfterCallBox->isChecked() && *seconds == 0) {
        messages.plainMessage(tr("自动最小化的秒数为 0 时窗口不会最小化：请填 1 到 %1 之间的秒数，"
                                 "或不勾选“显示名单几秒后最小化窗口”。")
                                  .arg(kMaxMinimizeSeconds));
        return;
    }
    const HotKeyCombinations wanted = chosenHotKeys();
    if (const auto shared = hotkeys::sharedCombination(wanted)) {
        // Hotkeys are numbered from 1 and the array from 0, so a shared->first of 3 takes its text
        // from element 2. Both fields hold the same combination, so either one's text would do.
        messages.plainMessage(tr("%1和%2设成了同一个组合键（%3），请为其中一个另选组合键。")
                                  .arg(hotkeys::hotKeyLabel(shared->first), hotkeys::hotKeyLabel(shared->second),
                                       hotKeyEdits()[std::size_t(shared->first - 1)]->text()));
        return;
    }

    Change change;
    Options &options = change.stored.options;
    options.voiceName = m_voices->voiceName();
    options.speakNames = m_speakNamesBox->isChecked();
    options.minimizeAfterCall = m_minimizeAfterCallBox->isChecked();
    options.minimizeAfterStart = m_minimizeAfterStartBox->isChecked();
    options.flashBeforeCall = m_flashBox->isChecked();
    options.listOrder = m_listOrderBox->isChecked();
    options.keepRound = m_keepRoundBox->isChecked();
    options.recordHistory = m_recordHistoryBox->isChecked();
    options.nameGrowsWithWindow = m_nameGrowsBox->isChecked();
    // Without a code the option stays unset, which loadValues() shows as following the system.
    if (const QString code = m_languageBox->currentData().toString(); !code.isEmpty())
        options.language = Language(code);
    // Text and number both come from the trimmed field, so the stored pair agrees.
    change.stored.minimizeSecondsText = m_minimizeSecondsEdit->text().trimmed();
    change.stored.minimizeSeconds = *seconds;
    change.stored.hotkeys = wanted;
    change.backColor = m_backColorSwatch->color();
    // When apply returns false the dialog stays open with the entries as they are, ready for
    // another try.
    if (m_context.apply(change))
        accept();
}

// The inverse of the loop in loadValues(): each field's value is turned back into a combination at
// the same position.
HotKeyCombinations OptionsDialog::chosenHotKeys() const
{
    HotKeyCombinations chosen;
    const std::array<HotKeyEdit *, kHotKeyCount> edits = hotKeyEdits();
    for (std::size_t i = 0; i < edits.size(); ++i)
        chosen[i] = hotkeys::field::hotKeyOf(edits[i]->value());
    return chosen;
}

// Returning true swallows the key, hence the negation. Only key presses in the delay field are
// filtered; text can still arrive another way, such as pasting from the context menu, so confirm()
// validates the whole text again.
bool OptionsDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_minimizeSecondsEdit && event->type() == QEvent::KeyPress)
        return !acceptsDelayKey(static_cast<const QKeyEvent &>(*event));
    return QDialog::eventFilter(watched, event);
}
