#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;

// 今日缺席: the class's names with a box to tick for each pupil absent
// today, and a search field that narrows the list to the names holding
// what is typed (for a class of sixty).
class AbsenceDialog : public QDialog
{
    Q_OBJECT

public:
    // names in list order; a name twice in the list is listed once.
    AbsenceDialog(QStringList names, const QStringList &absent, QWidget *parent);

    // The names ticked, in list order.
    QStringList absent() const;

private:
    void filter(const QString &typed);
    // Enter in the search field: the one name left in the list is ticked
    // (or unticked), and the field is emptied for the next name.
    void tickOnlyMatch();
    void showCount();

    QLineEdit *m_search = nullptr;
    QListWidget *m_names = nullptr;
    QLabel *m_count = nullptr;
};
