/*
 * Builds a one-field form whose spin box limits the answer, so the caller can read count() after
 * acceptance and find it at 2 or more.
 */
#include "dialogs/pick_count_dialog.h"

#include "dialogs/named_widget.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

PickCountDialog::PickCountDialog(int lastCount, int listSize, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("pickCountDialog"));
    setWindowTitle(tr("抽取多人"));
    m_countBox = namedWidget<QSpinBox>("count", this);
    // std::max keeps the range valid for a list of 0 or 1 names, where it becomes 2 to 2.
    m_countBox->setRange(2, std::max(listSize, 2));
    // A last count of 30 with 12 names is offered as 12.
    m_countBox->setValue(std::clamp(lastCount, 2, std::max(listSize, 2)));
    m_countBox->setSuffix(tr(" 人"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QFormLayout(this);
    layout->addRow(tr("抽取人数（2 到 %1）：").arg(listSize), m_countBox);
    layout->addRow(buttons);
    // Typing then replaces the offered number at once.
    m_countBox->selectAll();
}

int PickCountDialog::count() const
{
    return m_countBox->value();
}
