#include "dialogs/name_list_editor.h"

#include "core/atomic_write.h"
#include "dialogs/error_box.h"
#include "dialogs/line_counting_edit.h"
#include "dialogs/name_list_tidy.h"
#include "platform/messages.h"
#include "rollcall/name_list.h"
#include "rollcall/roll_call.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

NameListEditor::NameListEditor(const Context &context)
    : QDialog(&context.parent)
    , m_context(context)
{
    setObjectName(QStringLiteral("nameListEditor"));
    setWindowTitle(QStringLiteral("名单设置"));
    resize(390, 637);
    move(192, 131);

    countLabel = new QLabel(this);
    countLabel->setObjectName(QStringLiteral("countLabel"));
    countLabel->setTextFormat(Qt::PlainText);
    QFont smallFont = countLabel->font();
    smallFont.setPixelSize(12);
    countLabel->setFont(smallFont);

    listEdit = new LineCountingEdit(this);
    listEdit->setObjectName(QStringLiteral("listEdit"));
    listEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    listEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    saveButton = new QPushButton(QStringLiteral("保存"), this);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    saveButton->setAutoDefault(false); // Enter in the box is a new line, not a save

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(saveButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 12, 30, 12);
    layout->addWidget(countLabel);
    layout->addWidget(listEdit, 1);
    layout->addLayout(buttonRow);

    loadList();

    connect(listEdit, &QPlainTextEdit::textChanged, this, &NameListEditor::listChanged);
    connect(listEdit, &LineCountingEdit::wrapWidthChanged, this, [this] {
        if (!m_listUnread)
            showCount();
    });
    connect(saveButton, &QPushButton::clicked, this, [this] { guarded(m_context.messages, [this] { save(); }); });
}

void NameListEditor::loadList()
{
    listEdit->clear();
    // No list yet (a first start): nothing to read, nothing to protect.
    if (!QFileInfo::exists(m_context.listPath)) {
        showCount();
        return;
    }
    bool loaded = false;
    guarded(m_context.messages, [this, &loaded] {
        const DecodedText list = rollcall::decodeNameListChecked(rollcall::readNameListBytes(m_context.listPath));
        if (list.doubtful) {
            // Shown and saved, a misread list would replace the real one.
            m_context.messages.plainMessage(
                QStringLiteral("名单文件的编码无法识别，为免覆盖原有的名单，没有载入编辑框。\n"
                               "请用文本编辑器把它另存为 UTF-8 或 Unicode 文本后再打开“名单设置”。\n名单文件：%1")
                    .arg(QDir::toNativeSeparators(m_context.listPath)));
            return;
        }
        // The box turns every kind of line end into a line of its own.
        listEdit->setPlainText(list.text);
        loaded = true;
    });
    m_listUnread = !loaded;
    if (loaded)
        showCount();
}

void NameListEditor::listChanged()
{
    m_listUnread = false;
    showCount();
}

void NameListEditor::showCount()
{
    countLabel->setText(QStringLiteral("(共计：%1)").arg(listEdit->displayedLineCount()));
}

QString NameListEditor::listText() const
{
    // The raw text keeps no-break and line-separator characters as typed;
    // paragraphs are separated by U+2029 there.
    QString text = listEdit->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return text;
}

void NameListEditor::save()
{
    if (m_listUnread) {
        m_context.messages.plainMessage(
            QStringLiteral("名单文件没有读出来，名单未作修改时不能保存，以免覆盖原有的名单。"));
        return;
    }
    const QString text = listText();
    const QString tidied = dialogs::tidyNameList(text);
    if (tidied != text)
        listEdit->setPlainText(tidied);

    const QString path = m_context.listPath;
    writeFileAtomically(path, rollcall::encodeNameList(tidied));
    m_context.rollCall.reload(path);
    accept();
}
