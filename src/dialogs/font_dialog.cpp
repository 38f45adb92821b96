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

Tmyfontdialog::Tmyfontdialog(platform::Messages &messages, QWidget *mainWindow, QWidget *parent)
    : QDialog(parent)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("myfontdialog"));
    setWindowTitle(QStringLiteral("字体设置"));

    auto *columns = new QGridLayout;
    const auto column = [&](int index, QLineEdit *&edit, QListWidget *&list, const char *name) {
        edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Edit%1").arg(index + 1));
        list = new QListWidget(this);
        list->setObjectName(QString::fromLatin1(name));
        columns->addWidget(edit, 0, index);
        columns->addWidget(list, 1, index);
    };
    column(0, Edit1, ListBox1, "ListBox1");
    column(1, Edit2, ListBox2, "ListBox2");
    column(2, Edit3, ListBox3, "ListBox3");
    columns->setColumnStretch(0, 3);
    columns->setColumnStretch(1, 1);
    columns->setColumnStretch(2, 1);
    ListBox2->addItems(kStyleNames);
    ListBox3->addItems(kSizes);

    Label2 = new QLabel(QStringLiteral("文字颜色："), this);
    Label1 = new ColorSwatch(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label3 = new QLabel(QStringLiteral("(点击颜色块选择)"), this);
    Button1 = new QPushButton(QStringLiteral("确定"), this);
    Button2 = new QPushButton(QStringLiteral("取消"), this);
    for (QPushButton *button : {Button1, Button2})
        button->setAutoDefault(false); // Enter in a field chooses nothing

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(Label2);
    bottom->addWidget(Label1);
    bottom->addWidget(Label3);
    bottom->addStretch();
    bottom->addWidget(Button1);
    bottom->addWidget(Button2);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(bottom);

    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &Tmyfontdialog::ListBox1Click);
    connect(ListBox2, &QListWidget::itemSelectionChanged, this, &Tmyfontdialog::ListBox2Click);
    connect(ListBox3, &QListWidget::itemSelectionChanged, this, &Tmyfontdialog::ListBox3Click);
    Edit3->installEventFilter(this);
    connect(Label1, &ColorSwatch::clicked, this, &Tmyfontdialog::Label1Click);
    connect(Button1, &QPushButton::clicked, this, &Tmyfontdialog::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tmyfontdialog::Button2Click);

    FormCreate();

    resize(560, 311);
    if (mainWindow) {
        QRect frame = rect();
        frame.moveCenter(mainWindow->geometry().center());
        move(frame.topLeft());
    }
}

void Tmyfontdialog::FormCreate()
{
    ListBox1->addItem(QStringLiteral("Default"));
    ListBox1->addItems(fontFaceNames(QFontDatabase::families()));
}

void Tmyfontdialog::preselect(QLineEdit &field, QListWidget &list, const QString &text)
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

void Tmyfontdialog::ListBox1Click()
{
    copySelection(*ListBox1, *Edit1);
}

void Tmyfontdialog::ListBox2Click()
{
    copySelection(*ListBox2, *Edit2);
}

void Tmyfontdialog::ListBox3Click()
{
    copySelection(*ListBox3, *Edit3);
}

bool Tmyfontdialog::Edit3KeyPress(const QKeyEvent &event)
{
    return isDigitFieldKey(event);
}

void Tmyfontdialog::Label1Click()
{
    chooseSwatchColor(*Label1, chooseColor);
}

void Tmyfontdialog::Button1Click()
{
    result = true;
    close();
}

void Tmyfontdialog::Button2Click()
{
    result = false;
    close();
}

void Tmyfontdialog::FormDblClick()
{
    m_messages.messageBox(QStringLiteral("感谢您的使用。\nRolvex 由它的开发者们编写，供课堂点名免费使用。"),
                          QStringLiteral("提示"));
}

bool Tmyfontdialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit3 && event->type() == QEvent::KeyPress)
        return !Edit3KeyPress(static_cast<const QKeyEvent &>(*event));
    return QDialog::eventFilter(watched, event);
}

void Tmyfontdialog::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Only the dialog's own background; a label's double click passes here too.
    if (!childAt(event->position().toPoint()))
        FormDblClick();
}
