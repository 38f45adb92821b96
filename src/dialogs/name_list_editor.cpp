/*
 * Edits one class's name list as plain text and runs the class commands around it. loadList()
 * fills the box from the session's list path, typing reaches listChanged(), and writeList() tidies
 * the text and hands it to the session. Two flags steer this: m_edited makes closing and the class
 * commands ask first, through editsSettled(), and m_listUnread bars saving over a list that failed
 * to load. A class command has to settle the edits before it changes the session, because a save
 * goes to whichever class is current.
 */
#include "dialogs/name_list_editor.h"

#include "classes/class_session.h"
#include "core/app_error.h"
#include "dialogs/error_box.h"
#include "dialogs/line_counting_edit.h"
#include "dialogs/name_list_tidy.h"
#include "dialogs/named_widget.h"
#include "platform/messages.h"
#include "rollcall/name_list.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

NameListEditor::NameListEditor(const Context &context)
    : QDialog(&context.parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("nameListEditor"));
    resize(390, 637);

    m_countLabel = namedWidget<QLabel>("count", this);
    m_countLabel->setTextFormat(Qt::PlainText);
    QFont smallFont = m_countLabel->font();
    smallFont.setPixelSize(12);
    m_countLabel->setFont(smallFont);

    m_listEdit = namedWidget<LineCountingEdit>("list", this);
    m_listEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_listEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_listEdit->setAccessibleName(tr("名单"));
    m_listEdit->setAccessibleDescription(tr("每行一个名字"));

    auto *saveButton = namedWidget<QPushButton>("save", tr("保存"), this);
    saveButton->setAutoDefault(false); // Enter in the box is a new line, not a save

    const auto classButton = [this](const char *name, const QString &caption) {
        auto *button = namedWidget<QPushButton>(name, caption, this);
        button->setAutoDefault(false);
        return button;
    };
    auto *newClassButton = classButton("newClass", tr("新建班级…"));
    auto *renameClassButton = classButton("renameClass", tr("重命名…"));
    auto *deleteClassButton = classButton("deleteClass", tr("删除班级"));
    auto *importButton = classButton("importRoster", tr("导入…"));

    auto *classRow = new QHBoxLayout;
    classRow->addWidget(newClassButton);
    classRow->addWidget(renameClassButton);
    classRow->addWidget(deleteClassButton);
    classRow->addStretch();
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(importButton);
    buttonRow->addStretch();
    buttonRow->addWidget(saveButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 12, 30, 12);
    layout->addWidget(m_countLabel);
    layout->addWidget(m_listEdit, 1);
    layout->addLayout(classRow);
    layout->addLayout(buttonRow);

    loadList();

    connect(m_listEdit, &QPlainTextEdit::textChanged, this, &NameListEditor::listChanged);
    // The count made in loadList() during construction comes before the box has a width, so it
    // takes one line per paragraph; this corrects it once the box is laid out or resized. An
    // unread list keeps its label blank instead of showing 0.
    connect(m_listEdit, &LineCountingEdit::wrapWidthChanged, this, [this] {
        if (!m_listUnread)
            showCount();
    });
    connect(saveButton, &QPushButton::clicked, this, [this] { guarded(m_context.messages, [this] { save(); }); });
    connect(newClassButton, &QPushButton::clicked, this, [this] {
        if (const auto typed = askClassName(tr("新建班级"), QString()))
            guarded(m_context.messages, [this, &typed] { addClass(*typed); });
    });
    connect(renameClassButton, &QPushButton::clicked, this, [this] {
        if (const auto typed = askClassName(tr("重命名班级"), m_context.session.current()))
            guarded(m_context.messages, [this, &typed] { renameClass(*typed); });
    });
    connect(deleteClassButton, &QPushButton::clicked, this,
            [this] { guarded(m_context.messages, [this] { deleteClass(); }); });
    connect(importButton, &QPushButton::clicked, this,
            [this] { guarded(m_context.messages, [this] { importRoster(); }); });
}

// Cancelling gives nullopt, while OK on an empty field gives an empty string, which is then left
// to the class list's refusal() to judge.
std::optional<QString> NameListEditor::askClassName(const QString &title, const QString &text)
{
    bool ok = false;
    const QString typed = QInputDialog::getText(this, title, tr("班级名称："), QLineEdit::Normal, text, &ok);
    return ok ? std::optional<QString>(typed) : std::nullopt;
}

// An empty string means no objection. Otherwise the message is shown here, so callers only have to
// stop.
bool NameListEditor::refused(const QString &refusal)
{
    if (refusal.isEmpty())
        return false;
    m_context.messages.plainMessage(refusal);
    return true;
}

// Discard returns true without touching the box or m_edited; the caller reloads or closes
// afterwards. Save cannot meet the unread refusal in writeList(), because listChanged() clears
// m_listUnread whenever it sets m_edited.
bool NameListEditor::editsSettled()
{
    if (!m_edited)
        return true;
    switch (m_context.messages.askToSave(
        tr("“%1”的名单已修改，还没有保存。要先保存吗？").arg(m_context.session.current()))) {
    case platform::Messages::SaveChoice::Save:
        return writeList();
    case platform::Messages::SaveChoice::Discard:
        return true;
    case platform::Messages::SaveChoice::Cancel:
        break;
    }
    return false;
}

// The name is checked first, so a refused one never leads to the question about unsaved edits.
// Those edits must be settled before add(), which makes the new class current: a later save would
// write the old class's names into the new one.
bool NameListEditor::addClass(const QString &typed)
{
    if (refused(m_context.session.classes().refusal(typed)) || !editsSettled())
        return false;
    m_context.session.add(typed);
    loadList();
    return true;
}

void NameListEditor::importRoster()
{
    const QString path = chooseImportPath(this);
    if (path.isEmpty())
        return;
    RosterImportDialog dialog(*this, path, m_context.messages);
    const int choice = dialog.exec();
    // Thrown so that the guarded() call around the import button's handler reports it; neither the
    // box nor the classes have been changed by then.
    if (!dialog.refusal().isEmpty())
        throw AppError(dialog.refusal());
    switch (choice) {
    case RosterImportDialog::IntoList:
        showNames(dialog.names());
        break;
    case RosterImportDialog::AsNewClass:
        // As 新建班级 adds one, then its list saved as 保存 saves it.
        if (const auto typed = askClassName(tr("导入为新班级"), dialog.sheetName()); typed && addClass(*typed)) {
            showNames(dialog.names());
            writeList();
        }
        break;
    default:
        break;
    }
}

// Setting the text raises textChanged, so listChanged() marks the names as an unsaved edit and
// lifts the bar on saving an unread list. Two names give "A\r\nB\r\n", three paragraphs of which
// the empty last one is not counted, so the label shows 2 if neither wraps.
void NameListEditor::showNames(const QStringList &names)
{
    m_listEdit->setPlainText(names.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void NameListEditor::renameClass(const QString &typed)
{
    const classes::ClassSession &session = m_context.session;
    if (refused(session.classes().refusal(typed, session.current())) || !editsSettled())
        return;
    // m_edited is still true here only if the teacher chose to discard, as a save resets it. The
    // reload comes after the rename so that it asks the session for the list path under the new
    // name.
    m_context.session.renameCurrent(typed);
    // Edits still unsaved are the ones to discard.
    if (m_edited)
        loadList();
    else
        showTitle();
}

void NameListEditor::deleteClass()
{
    const QString current = m_context.session.current();
    if (m_context.session.classes().names().size() < 2) {
        m_context.messages.plainMessage(tr("“%1”是唯一的班级，不能删除。").arg(current));
        return;
    }
    // Answering No here undoes nothing: edits saved a moment ago stay saved, and edits marked for
    // discarding are still in the box with m_edited set, because only loadList() drops them.
    if (!editsSettled() ||
        !m_context.messages.question(tr("删除班级“%1”吗？\n它的名单和点名记录将一起删除，无法恢复。").arg(current),
                                     platform::Messages::DefaultAnswer::No))
        return;
    m_context.session.removeCurrent();
    loadList();
}

// The first class's editor keeps its plain title; another class's name
// follows it.
void NameListEditor::showTitle()
{
    const QString current = m_context.session.current();
    setWindowTitle(m_context.session.classes().isFirst(current) ? tr("名单设置") : tr("名单设置 - %1").arg(current));
}

void NameListEditor::loadList()
{
    showTitle();
    const QString path = m_context.session.listPath();
    // Not the signal of an edit: a list read is not a list changed.
    const QSignalBlocker quiet(m_listEdit);
    // Only the box's own signals are blocked. Its document still reports contentsChange, so the
    // line counter keeps track of the new text, but showCount() has to be called by hand below.
    m_listEdit->clear();
    m_edited = false;
    // No list yet (a first start): nothing to read, nothing to protect.
    if (!QFileInfo::exists(path)) {
        m_listUnread = false;
        showCount();
        return;
    }
    bool loaded = false;
    guarded(m_context.messages, [this, &loaded, &path] {
        const DecodedText list = rollcall::decodeNameListChecked(rollcall::readNameListBytes(path));
        if (list.doubtful) {
            // Shown and saved, a misread list would replace the real one.
            m_context.messages.plainMessage(
                tr("名单文件的编码无法识别，为免覆盖原有的名单，没有载入编辑框。\n"
                   "请用文本编辑器把它另存为 UTF-8 或 Unicode 文本后再打开“名单设置”。\n名单文件：%1")
                    .arg(QDir::toNativeSeparators(path)));
            return;
        }
        // The box turns every kind of line end into a line of its own.
        m_listEdit->setPlainText(list.text);
        loaded = true;
    });
    // Stays true both when reading threw and when the encoding was doubtful. The label is then
    // blanked, since a count of the empty box would pass for the size of the list.
    m_listUnread = !loaded;
    if (loaded)
        showCount();
    else
        m_countLabel->clear();
}

// Any change of text lifts the bar on saving: what is in the box is now the teacher's own list and
// no longer the blank left by a failed read.
void NameListEditor::listChanged()
{
    m_listUnread = false;
    m_edited = true;
    showCount();
}

void NameListEditor::showCount()
{
    m_countLabel->setText(tr("(共计：%1)").arg(m_listEdit->displayedLineCount()));
}

QString NameListEditor::listText() const
{
    // The raw text keeps no-break and line-separator characters as typed;
    // paragraphs are separated by U+2029 there.
    QString text = m_listEdit->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return text;
}

// If saving throws, settled stays false and the dialog remains open with the names still in the
// box.
void NameListEditor::reject()
{
    bool settled = false;
    guarded(m_context.messages, [this, &settled] { settled = editsSettled(); });
    if (settled)
        QDialog::reject();
}

void NameListEditor::save()
{
    if (writeList())
        accept();
}

bool NameListEditor::writeList()
{
    if (m_listUnread) {
        m_context.messages.plainMessage(tr("名单文件没有读出来，名单未作修改时不能保存，以免覆盖原有的名单。"));
        return false;
    }
    const QString text = listText();
    const QString tidied = dialogs::tidyNameList(text);
    // Replacing the text resets the cursor and undo history, so it is done only when tidying
    // changed something, as when "A\r\n\r\nB" becomes "A\r\nB". It also sets m_edited through
    // listChanged(), which is why the flag is cleared last; if saveList() throws, the edits still
    // count as unsaved.
    if (tidied != text)
        m_listEdit->setPlainText(tidied);

    m_context.session.saveList(tidied);
    m_edited = false;
    return true;
}
