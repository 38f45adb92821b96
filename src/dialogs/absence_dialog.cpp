#include "dialogs/absence_dialog.h"

#include "dialogs/named_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

AbsenceDialog::AbsenceDialog(QStringList names, const QStringList &absent, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("absenceDialog"));
    setWindowTitle(tr("今日缺席"));

    m_search = namedWidget<QLineEdit>("search", this);
    m_search->setPlaceholderText(tr("查找名字"));
    m_search->setClearButtonEnabled(true);
    // A screen reader reads no placeholder.
    m_search->setAccessibleName(m_search->placeholderText());
    m_search->setAccessibleDescription(tr("只列出含有所输入文字的名字；只剩一个时按 Enter 勾选它"));
    // Qt's own button to empty the field says nothing of itself.
    if (auto *clear = m_search->findChild<QToolButton *>())
        clear->setAccessibleName(tr("清除查找文字"));

    m_names = namedWidget<QListWidget>("names", this);
    m_names->setAccessibleName(tr("全班名单"));
    m_names->setAccessibleDescription(tr("勾选今天缺席的人"));
    names.removeAll(QString());
    names.removeDuplicates();
    for (const QString &name : std::as_const(names)) {
        auto *item = new QListWidgetItem(name, m_names);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(absent.contains(name) ? Qt::Checked : Qt::Unchecked);
    }
    m_count = namedWidget<QLabel>("count", this);

    // No button is the default: Enter in the search field ticks the one
    // name found rather than closing the dialog.
    const auto button = [this](const char *name, const QString &caption) {
        auto *button = namedWidget<QPushButton>(name, caption, this);
        button->setAutoDefault(false);
        return button;
    };
    QPushButton *allPresent = button("allPresent", tr("全部到齐"));
    QPushButton *ok = button("ok", tr("确定"));
    QPushButton *cancel = button("cancel", tr("取消"));

    connect(m_search, &QLineEdit::textChanged, this, &AbsenceDialog::filter);
    connect(m_search, &QLineEdit::returnPressed, this, &AbsenceDialog::tickOnlyMatch);
    connect(m_names, &QListWidget::itemChanged, this, &AbsenceDialog::showCount);
    connect(allPresent, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < m_names->count(); ++i)
            m_names->item(i)->setCheckState(Qt::Unchecked);
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(allPresent);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_search);
    layout->addWidget(m_names);
    layout->addWidget(m_count);
    layout->addLayout(buttons);
    resize(320, 480);
    showCount();
}

QStringList AbsenceDialog::absent() const
{
    QStringList ticked;
    for (int i = 0; i < m_names->count(); ++i) {
        if (m_names->item(i)->checkState() == Qt::Checked)
            ticked.append(m_names->item(i)->text());
    }
    return ticked;
}

void AbsenceDialog::filter(const QString &typed)
{
    const QString wanted = typed.trimmed();
    for (int i = 0; i < m_names->count(); ++i) {
        QListWidgetItem *item = m_names->item(i);
        item->setHidden(!item->text().contains(wanted, Qt::CaseInsensitive));
    }
}

void AbsenceDialog::tickOnlyMatch()
{
    QListWidgetItem *found = nullptr;
    for (int i = 0; i < m_names->count(); ++i) {
        QListWidgetItem *item = m_names->item(i);
        if (item->isHidden())
            continue;
        if (found)
            return; // more than one: the teacher ticks the right one
        found = item;
    }
    if (!found)
        return;
    found->setCheckState(found->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    m_search->clear();
}

void AbsenceDialog::showCount()
{
    const qsizetype absent = this->absent().size();
    m_count->setText(absent == 0 ? tr("全部到齐") : tr("缺席 %n 人", nullptr, int(absent)));
}
