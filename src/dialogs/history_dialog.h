#pragma once

#include "history/call_history.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class CallChart;
class QComboBox;
class QTableWidget;

namespace platform {
class Messages;
}

// Asks where to save a file, the given path proposed; empty when the user
// cancels. The dialog holds one so that tests can answer in its place.
using ChooseSavePath = std::function<QString(const QString &proposed, QWidget *parent)>;

// The system's save dialog for a CSV file.
QString askCsvPath(const QString &proposed, QWidget *parent);

// "点名记录": every name of the list with how often and when it was last
// called in the chosen period, as a table sorted by any column and as a bar
// chart in the table's order; the table exported as CSV, the history
// cleared after a question.
class HistoryDialog : public QDialog
{
    Q_OBJECT

public:
    // What the dialog shows: the history file and the names of the list.
    struct Context
    {
        QWidget &parent;
        QString historyPath;
        QStringList names;
        platform::Messages &messages;
    };

    enum Column
    {
        NameColumn,
        CountColumn,
        LastCallColumn,
    };

    explicit HistoryDialog(const Context &context);

    ChooseSavePath chooseSavePath = askCsvPath;

    // The table's cells as shown, row by row, under its headings.
    QList<QStringList> tableText() const;

private:
    // Reads the history again and shows the chosen period.
    void showPeriod();
    void exportTable();
    void clearHistory();
    void fillTable(const QByteArray &historyBytes);
    void showChart();

    QComboBox *m_periodBox = nullptr; // 本周, 本月, 全部
    QTableWidget *m_table = nullptr; // 姓名, 次数, 最近点名
    CallChart *m_chart = nullptr;
    history::CallHistory m_history;
    QStringList m_names;
    platform::Messages &m_messages;
};
