#include "dialogs/font_dialog.h"

#include "dialogs/digit_keys.h"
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

const QStringList kStyleNames{QStringLiteral("常规"), QStringLiteral("斜体"), QStringLiteral("粗体"),
                              QStringLiteral("粗斜体")};

const QStringList kSizes{"8",  "9",  "10", "11", "12", "13", "14", "15", "16", "17",
                         "18", "19", "20", "22", "24", "26", "28", "30", "36", "72"};

// Copies a list's selected entry into its field.
void copySelection(const QListWidget &list, QLineEdit &field)
{
    if (const QListWidgetItem *item = list.currentItem())
        field.setText(item->text());
}

} // namespace

QStringList fontFaceNames(QStringList families)
{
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
    setWindowTitle(QStringLiteral("字体设置"));

    auto *columns = new QGridLayout;
    const auto column = [&](int index, QLineEdit *&edit, QListWidget *&list, const char *name) {
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name).replace(QLatin1String("List"), QLatin1String("Edit")));
        list = new QListWidget(this);
        list->setObjectName(QString::fromLatin1(name));
        columns->addWidget(edit, 0, index);
        columns->addWidget(list, 1, index);
    };
    column(0, faceEdit, faceList, "faceList");
    column(1, styleEdit, styleList, "styleList");
    column(2, sizeEdit, sizeList, "sizeList");
    columns->setColumnStretch(0, 3);
    columns->setColumnStretch(1, 1);
    columns->setColumnStretch(2, 1);
    styleList->addItems(kStyleNames);
    sizeList->addItems(kSizes);

    colorLabel = new QLabel(QStringLiteral("文字颜色："), this);
    colorSwatch = new ColorSwatch(this);
    colorSwatch->setObjectName(QStringLiteral("colorSwatch"));
    colorHint = new QLabel(QStringLiteral("(点击颜色块选择)"), this);
    okButton = new QPushButton(QStringLiteral("确定"), this);
    cancelButton = new QPushButton(QStringLiteral("取消"), this);
    for (QPushButton *button : {okButton, cancelButton})
        button->setAutoDefault(false); // Enter in a field chooses nothing

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(colorLabel);
    bottom->addWidget(colorSwatch);
    bottom->addWidget(colorHint);
    bottom->addStretch();
    bottom->addWidget(okButton);
    bottom->addWidget(cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(bottom);

    connect(faceList, &QListWidget::itemSelectionChanged, this, &FontDialog::faceChosen);
    connect(styleList, &QListWidget::itemSelectionChanged, this, &FontDialog::styleChosen);
    connect(sizeList, &QListWidget::itemSelectionChanged, this, &FontDialog::sizeChosen);
    sizeEdit->installEventFilter(this);
    connect(colorSwatch, &ColorSwatch::clicked, this, &FontDialog::pickColor);
    connect(okButton, &QPushButton::clicked, this, &FontDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &FontDialog::reject);

    fillLists();

    resize(560, 311);
    if (mainWindow) {
        QRect frame = rect();
        frame.moveCenter(mainWindow->geometry().center());
        move(frame.topLeft());
    }
}

void FontDialog::fillLists()
{
    faceList->addItem(QStringLiteral("Default"));
    faceList->addItems(fontFaceNames(QFontDatabase::families()));
}

void FontDialog::preselect(QLineEdit &field, QListWidget &list, const QString &text)
{
    field.setText(text);
    const QSignalBlocker quiet(list);
    list.setCurrentRow(-1);
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->text().compare(text, Qt::CaseInsensitive) == 0) {
            list.setCurrentRow(row);
            list.scrollToItem(list.item(row));
            break;
        }
    }
}

void FontDialog::faceChosen()
{
    copySelection(*faceList, *faceEdit);
}

void FontDialog::styleChosen()
{
    copySelection(*styleList, *styleEdit);
}

void FontDialog::sizeChosen()
{
    copySelection(*sizeList, *sizeEdit);
}

bool FontDialog::acceptsSizeKey(const QKeyEvent &event)
{
    return isDigitFieldKey(event);
}

void FontDialog::pickColor()
{
    chooseSwatchColor(*colorSwatch, chooseColor);
}

void FontDialog::showThanks()
{
    m_messages.messageBox(QStringLiteral("感谢您的使用。\nRolvex 由它的开发者们编写，供课堂点名免费使用。"),
                          QStringLiteral("提示"));
}

bool FontDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == sizeEdit && event->type() == QEvent::KeyPress)
        return !acceptsSizeKey(static_cast<const QKeyEvent &>(*event));
    return QDialog::eventFilter(watched, event);
}

void FontDialog::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only the dialog's own background; a label's double click passes here too.
    if (!childAt(event->position().toPoint()))
        showThanks();
}
