#include "dialogs/absence_dialog.h"

#include "core/name_search.h"
#include "core/pinyin.h"
#include "dialogs/named_widget.h"

#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

bool hasLatinLetter(const QString &text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); });
}

} // namespace

AbsenceDialog::AbsenceDialog(const QStringList &names, const std::vector<bool> &absent, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_entries(std::size_t(names.size()))
{
    setObjectName(QStringLiteral("absenceDialog"));
    setWindowTitle(tr("今日缺席"));

    m_search = namedWidget<QLineEdit>("search", this);
    m_search->setPlaceholderText(pinyin::available() ? tr("查找名字或拼音") : tr("查找名字"));
    m_search->setClearButtonEnabled(true);
    // A screen reader reads no placeholder.
    m_search->setAccessibleName(m_search->placeholderText());
    m_search->setAccessibleDescription(
        pinyin::available()
            ? tr("只列出含有所输入文字的名字，也可输入拼音或拼音首字母；按 Enter 勾选找到的名字，按下箭头键进入名单")
            : tr("只列出含有所输入文字的名字；按 Enter 勾选找到的名字，按下箭头键进入名单"));
    // Qt's own button to empty the field says nothing of itself.
    if (auto *clear = m_search->findChild<QToolButton *>())
        clear->setAccessibleName(tr("清除查找文字"));

    m_names = namedWidget<QListWidget>("names", this);
    m_names->setAccessibleName(tr("全班名单"));
    m_names->setAccessibleDescription(tr("勾选今天缺席的人"));
    // Down from the search into the list, and Up back from its top.
    m_search->installEventFilter(this);
    m_names->installEventFilter(this);
    // A blank line is no pupil; a name on several lines is one pupil a
    // line, shown with its line, as are names that differ only in spaces
    // at their ends, which look alike.
    QHash<QString, int> lines;
    for (const QString &name : names) {
        if (!name.isEmpty())
            ++lines[name.trimmed()];
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString &name = names[i];
        if (name.isEmpty())
            continue;
        const QString shown = lines.value(name.trimmed()) > 1 ? tr("%1（第 %2 行）").arg(name).arg(i + 1) : name;
        auto *item = new QListWidgetItem(shown, m_names);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(std::size_t(i) < absent.size() && absent[std::size_t(i)] ? Qt::Checked : Qt::Unchecked);
        m_pupils.push_back({int(i), name, {}});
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
    connect(m_search, &QLineEdit::returnPressed, this, &AbsenceDialog::tickFound);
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

std::vector<bool> AbsenceDialog::absent() const
{
    std::vector<bool> ticked(m_entries);
    for (int row = 0; row < m_names->count(); ++row) {
        if (m_names->item(row)->checkState() == Qt::Checked)
            ticked[std::size_t(m_pupils[std::size_t(row)].entry)] = true;
    }
    return ticked;
}

bool AbsenceDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (watched == m_search && key == Qt::Key_Down) {
        enterList();
        return true;
    }
    // Up from the first name shown: back to the search, its text selected
    // so that the next name typed replaces it.
    if (watched == m_names && key == Qt::Key_Up && m_names->currentItem() == firstShown()) {
        m_search->setFocus(Qt::TabFocusReason);
        m_search->selectAll();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

QListWidgetItem *AbsenceDialog::firstShown() const
{
    for (int row = 0; row < m_names->count(); ++row) {
        if (!m_names->item(row)->isHidden())
            return m_names->item(row);
    }
    return nullptr;
}

void AbsenceDialog::filter(const QString &typed)
{
    // The pinyin is spelt only when it is asked for: typing Chinese never
    // loads the transliteration.
    if (!m_spelt && hasLatinLetter(typed)) {
        for (Pupil &pupil : m_pupils)
            pupil.syllables = pinyin::syllables(pupil.name);
        m_spelt = true;
    }
    for (int row = 0; row < m_names->count(); ++row) {
        const Pupil &pupil = m_pupils[std::size_t(row)];
        m_names->item(row)->setHidden(matchName(typed, pupil.name, pupil.syllables) == NameMatch::None);
    }
}

void AbsenceDialog::tickFound()
{
    std::vector<QListWidgetItem *> shown;
    std::vector<QListWidgetItem *> whole;
    for (int row = 0; row < m_names->count(); ++row) {
        QListWidgetItem *item = m_names->item(row);
        if (item->isHidden())
            continue;
        shown.push_back(item);
        const Pupil &pupil = m_pupils[std::size_t(row)];
        if (matchName(m_search->text(), pupil.name, pupil.syllables) == NameMatch::Whole)
            whole.push_back(item);
    }
    QListWidgetItem *found = shown.size() == 1 ? shown.front() : whole.size() == 1 ? whole.front() : nullptr;
    if (!found) {
        // Which one is for the teacher to choose, in the list.
        if (!shown.empty())
            enterList(whole.empty() ? shown.front() : whole.front());
        return;
    }
    found->setCheckState(found->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    m_search->clear();
}

void AbsenceDialog::enterList(QListWidgetItem *at)
{
    if (!at)
        at = firstShown();
    if (!at)
        return;
    m_names->setCurrentItem(at);
    m_names->setFocus(Qt::TabFocusReason);
}

void AbsenceDialog::showCount()
{
    int absent = 0;
    for (int row = 0; row < m_names->count(); ++row)
        absent += m_names->item(row)->checkState() == Qt::Checked ? 1 : 0;
    m_count->setText(absent == 0 ? tr("全部到齐") : tr("缺席 %n 人", nullptr, absent));
}
