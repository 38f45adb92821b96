/*
 * Lets the user choose a face, style, size and text colour from lists, by typing, or through the
 * colour swatch. The edit fields hold the answer: choosing in a list copies its entry into the
 * field above it, setChoice writes the fields and selects rows without that copy, and choice reads
 * the fields and the swatch. Typed text isn't checked against the lists. Nothing is applied to a
 * name here; the opener calls setChoice before running the dialog and choice after it is accepted.
 */
#include "dialogs/font_dialog.h"

#include "dialogs/dialog_placement.h"
#include "dialogs/digit_keys.h"
#include "dialogs/font_choice.h"
#include "dialogs/named_widget.h"
#include "platform/messages.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

const QStringList kSizes{"8",  "9",  "10", "11", "12", "13", "14", "15", "16", "17",
                         "18", "19", "20", "22", "24", "26", "28", "30", "36", "72"};

// Puts text into the field and selects the list's equal entry (letter case
// ignored), or none; this selection copies nothing back.
void preselect(QLineEdit &field, QListWidget &list, const QString &text)
{
    field.setText(text);
    // Unblocked, selecting the entry Arial for the text arial would run faceChosen and replace the
    // letter case in the field.
    const QSignalBlocker quiet(list);
    // Drops the row of an earlier choice, so a text without an entry, such as size 25, leaves no
    // row selected.
    list.setCurrentRow(-1);
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->text().compare(text, Qt::CaseInsensitive) == 0) {
            list.setCurrentRow(row);
            list.scrollToItem(list.item(row));
            break;
        }
    }
}

// Copies a list's selected entry into its field.
void copySelection(const QListWidget &list, QLineEdit &field)
{
    if (const QListWidgetItem *item = list.currentItem())
        field.setText(item->text());
}

} // namespace

QStringList fontFaceNames(QStringList families)
{
    // Sorting brings equal names together, so the loop below need only compare with the last one
    // kept. Being stable, it lets the first incoming spelling win: arial, Arial, Batang gives
    // arial, Batang.
    std::stable_sort(families.begin(), families.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QStringList names;
    for (const QString &family : families) {
        if (names.isEmpty() || names.back().compare(family, Qt::CaseInsensitive) != 0)
            names.append(family);
    }
    return names;
}

FontDialog::FontDialog(platform::Messages &messages, QWidget *mainWindow, QWidget *parent)
    : QDialog(parent)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("fontDialog"));
    setWindowTitle(tr("字体设置"));

    auto *columns = new QGridLayout;
    // No label stands above the columns: each field and list is named for
    // a screen reader, as the system's font dialog labels them.
    const auto column = [&](int index, QLineEdit *&edit, const char *editName, QListWidget *&list, const char *listName,
                            const QString &caption) {
        // edit and list are references to the member pointers, so each call of column also sets
        // the members that the connections below use.
        edit = namedWidget<QLineEdit>(editName, this);
        list = namedWidget<QListWidget>(listName, this);
        edit->setAccessibleName(caption);
        list->setAccessibleName(tr("%1列表").arg(caption));
        columns->addWidget(edit, 0, index);
        columns->addWidget(list, 1, index);
    };
    column(0, m_faceEdit, "face", m_faceList, "faceList", tr("字体"));
    column(1, m_styleEdit, "style", m_styleList, "styleList", tr("字形"));
    column(2, m_sizeEdit, "size", m_sizeList, "sizeList", tr("大小"));
    columns->setColumnStretch(0, 3);
    columns->setColumnStretch(1, 1);
    columns->setColumnStretch(2, 1);
    m_styleList->addItems(fontStyleNames());
    m_sizeList->addItems(kSizes);

    auto *colorLabel = namedWidget<QLabel>("colorLabel", tr("文字颜色："), this);
    m_colorSwatch = namedWidget<ColorSwatch>("color", this);
    m_colorSwatch->setAccessibleName(tr("文字颜色"));
    auto *colorHint = namedWidget<QLabel>("colorHint", tr("(点击颜色块选择)"), this);
    auto *okButton = namedWidget<QPushButton>("ok", tr("确定"), this);
    auto *cancelButton = namedWidget<QPushButton>("cancel", tr("取消"), this);
    for (QPushButton *button : {okButton, cancelButton})
        button->setAutoDefault(false); // Enter in a field chooses nothing

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(colorLabel);
    bottom->addWidget(m_colorSwatch);
    bottom->addWidget(colorHint);
    bottom->addStretch();
    bottom->addWidget(okButton);
    bottom->addWidget(cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(bottom);

    connect(m_faceList, &QListWidget::itemSelectionChanged, this, &FontDialog::faceChosen);
    connect(m_styleList, &QListWidget::itemSelectionChanged, this, &FontDialog::styleChosen);
    connect(m_sizeList, &QListWidget::itemSelectionChanged, this, &FontDialog::sizeChosen);
    // The filter sees a key press before the field does, so an unwanted character can be dropped
    // there.
    m_sizeEdit->installEventFilter(this);
    connect(m_colorSwatch, &ColorSwatch::clicked, this, &FontDialog::pickColor);
    connect(okButton, &QPushButton::clicked, this, &FontDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &FontDialog::reject);

    fillLists();

    // Sized before placing: placeOver centres by the size set here and would otherwise take the
    // layout's hint.
    resize(560, 311);
    if (mainWindow)
        placeOver(*this, *mainWindow);
}

void FontDialog::fillLists()
{
    // Added ahead of the sorted names, so it stays at the top whatever fonts are installed.
    m_faceList->addItem(QStringLiteral("Default"));
    m_faceList->addItems(fontFaceNames(QFontDatabase::families()));
}

void FontDialog::setChoice(const Choice &choice)
{
    preselect(*m_faceEdit, *m_faceList, choice.face);
    preselect(*m_styleEdit, *m_styleList, choice.style);
    preselect(*m_sizeEdit, *m_sizeList, choice.size);
    m_colorSwatch->setColor(choice.color);
}

FontDialog::Choice FontDialog::choice() const
{
    // The style goes out as typed; if it names no style, applyFontDialog leaves bold and italic
    // alone.
    return {m_faceEdit->text(), m_styleEdit->text(), m_sizeEdit->text(), m_colorSwatch->color()};
}

void FontDialog::faceChosen()
{
    copySelection(*m_faceList, *m_faceEdit);
}

void FontDialog::styleChosen()
{
    copySelection(*m_styleList, *m_styleEdit);
}

void FontDialog::sizeChosen()
{
    copySelection(*m_sizeList, *m_sizeEdit);
}

bool FontDialog::acceptsSizeKey(const QKeyEvent &event)
{
    return isDigitFieldKey(event);
}

void FontDialog::pickColor()
{
    // chooseColor is read at the click, so a replacement set after construction, as runFontDialog
    // does, takes effect.
    chooseSwatchColor(*m_colorSwatch, chooseColor);
}

void FontDialog::showThanks()
{
    m_messages.messageBox(tr("感谢您的使用。\nRolvex 由它的开发者们编写，供课堂点名免费使用。"), tr("提示"));
}

bool FontDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true swallows the key press. Only key presses are tested, so setChoice's setText
    // doesn't pass through here.
    if (watched == m_sizeEdit && event->type() == QEvent::KeyPress)
        return !acceptsSizeKey(static_cast<const QKeyEvent &>(*event));
    return QDialog::eventFilter(watched, event);
}

void FontDialog::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only the dialog's own background; a label's double click passes here too.
    if (!childAt(event->position().toPoint()))
        showThanks();
}
