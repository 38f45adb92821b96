#pragma once

#include <QDialog>
#include <QStringList>

#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

// 今日缺席: the class's pupils with a box to tick for each one absent today,
// and a search field that narrows the list to the names holding what is
// typed or spelt by it in pinyin (for a class of sixty).
class AbsenceDialog : public QDialog
{
    Q_OBJECT

public:
    // The list's entries in list order, and whether each is absent. Each
    // line is a pupil: a name on several lines is listed once for each,
    // told apart by its line.
    AbsenceDialog(const QStringList &names, const std::vector<bool> &absent, QWidget *parent);

    // For each entry of the list, whether it is ticked.
    std::vector<bool> absent() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Pupil
    {
        int entry; // the line's index in the list
        QString name;
        QStringList syllables; // its pinyin, once Latin letters are typed
    };

    void filter(const QString &typed);
    // Enter in the search field: the one name left in the list, or else the
    // one the text is the whole of, is ticked (or unticked), and the field
    // is emptied for the next name; with more than one, the list takes the
    // focus at the first of them.
    void tickFound();
    // Down in the search field: the list takes the focus at its first name shown.
    void enterList(QListWidgetItem *at = nullptr);
    QListWidgetItem *firstShown() const;
    void showCount();

    std::size_t m_entries = 0;
    std::vector<Pupil> m_pupils; // by row of m_names
    bool m_spelt = false; // the pupils' pinyin is there
    QLineEdit *m_search = nullptr;
    QListWidget *m_names = nullptr;
    QLabel *m_count = nullptr;
};
