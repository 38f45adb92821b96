/*
 * Edits the name-list file in a text box and writes it back. The constructor builds the widgets,
 * FormCreate loads the file, and Button1Click tidies the text, writes it and has the owner's
 * rollCall load it again. m_listUnread links these steps: a failed or doubtful load sets it, a
 * change to the text clears it, and while set it blocks saving and keeps the count from being
 * shown. Loading and saving both run under the owner's guarded.
 */
#include "dialogs/form_setname.h"

#include "dialogs/line_counting_edit.h"
#include "dialogs/name_list_tidy.h"
#include "rollcall/name_list.h"
#include "shell/atomic_write.h"
#include "shell/main_window.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TForm_setname::TForm_setname(TFrmMain &owner)
    : QDialog(&owner)
    , m_owner(owner)
{
    setObjectName(QStringLiteral("Form_setname"));
    setWindowTitle(QStringLiteral("名单设置"));
    resize(390, 637);
    move(192, 131);

    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setTextFormat(Qt::PlainText);
    QFont smallFont = Label5->font();
    smallFont.setPixelSize(12);
    Label5->setFont(smallFont);

    Memo1 = new LineCountingEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    Button1 = new QPushButton(QStringLiteral("保存"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false); // Enter in the box is a new line, not a save

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(Button1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 12, 30, 12);
    layout->addWidget(Label5);
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttonRow);

    // Runs before the connections below, so putting the file's text into the box doesn't reach
    // Memo1Change and count as an edit.
    FormCreate();

    connect(Memo1, &QPlainTextEdit::textChanged, this, &TForm_setname::Memo1Change);
    // A new width wraps lines differently and can change the count. After a failed load the label
    // stays empty instead of counting an empty box.
    connect(Memo1, &LineCountingEdit::wrapWidthChanged, this, [this] {
        if (!m_listUnread)
            showCount();
    });
    connect(Button1, &QPushButton::clicked, this, [this] { m_owner.guarded([this] { Button1Click(); }); });
}

void TForm_setname::FormCreate()
{
    Memo1->clear();
    // No list yet (a first start): nothing to read, nothing to protect.
    if (!QFileInfo::exists(m_owner.namesFilePath())) {
        showCount();
        return;
    }
    // Becomes true only in the last step, so both the return on a doubtful encoding and an
    // exception leave the list marked as unread.
    bool loaded = false;
    m_owner.guarded([this, &loaded] {
        const DecodedText list = rollcall::decodeNameListChecked(rollcall::readNameListBytes(m_owner.namesFilePath()));
        if (list.doubtful) {
            // Shown and saved, a misread list would replace the real one.
            m_owner.platform().messages->plainMessage(
                QStringLiteral("名单文件的编码无法识别，为免覆盖原有的名单，没有载入编辑框。\n"
                               "请用文本编辑器把它另存为 UTF-8 或 Unicode 文本后再打开“名单设置”。\n名单文件：%1")
                    .arg(QDir::toNativeSeparators(m_owner.namesFilePath())));
            return;
        }
        // The box turns every kind of line end into a line of its own.
        Memo1->setPlainText(list.text);
        loaded = true;
    });
    m_listUnread = !loaded;
    if (loaded)
        showCount();
}

void TForm_setname::Memo1Change()
{
    m_listUnread = false;
    showCount();
}

void TForm_setname::showCount()
{
    Label5->setText(QStringLiteral("(共计：%1)").arg(Memo1->displayedLineCount()));
}

QString TForm_setname::memoText() const
{
    // The raw text keeps no-break and line-separator characters as typed;
    // paragraphs are separated by U+2029 there.
    QString text = Memo1->document()->toRawText();
    // Separators stand between paragraphs only: two lines A and B give A, CR LF, B, with nothing
    // after B.
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return text;
}

void TForm_setname::Button1Click()
{
    if (m_listUnread) {
        m_owner.platform().messages->plainMessage(
            QStringLiteral("名单文件没有读出来，名单未作修改时不能保存，以免覆盖原有的名单。"));
        return;
    }
    const QString text = memoText();
    const QString tidied = dialogs::tidyNameList(text);
    // Skipped when tidying changed nothing, because setPlainText resets the undo history and the
    // cursor.
    if (tidied != text)
        Memo1->setPlainText(tidied);

    const QString path = m_owner.namesFilePath();
    // Written first: an exception here leaves the running list and its order as they were, and the
    // dialog open with the text.
    writeFileAtomically(path, rollcall::encodeNameList(tidied));
    m_owner.rollCall.LoadNames(path);
    m_owner.rollCall.CallPos = 0;
    m_owner.rollCall.MakeCallOrder(m_owner.Settings.shunxu);
    accept();
}
