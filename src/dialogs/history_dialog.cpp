/*
 * Shows how often each listed name was called in a chosen period, as a table and a chart.
 * showPeriod reads the history file and hands the bytes to fillTable, which tallies them, fills
 * and sorts the table and calls showChart. The table is then the single source: the chart and the
 * CSV export read its cells, so both follow its current order. Opening, a new period and clearing
 * go through showPeriod; a click on a heading only sorts and redraws the chart. The handlers that
 * touch files run inside guarded, which shows their errors.
 */
#include "dialogs/history_dialog.h"

#include "core/app_error.h"
#include "core/atomic_write.h"
#include "dialogs/call_chart.h"
#include "dialogs/error_box.h"
#include "dialogs/named_widget.h"
#include "history/call_tally.h"
#include "history/csv_text.h"
#include "platform/messages.h"

#include <QCollator>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTableWidget>

#include <optional>

namespace {

// Names sort as a Chinese reader looks them up: by pinyin.
class NameItem : public QTableWidgetItem
{
public:
    explicit NameItem(const QString &name)
        : QTableWidgetItem(name)
    {
    }

    bool operator<(const QTableWidgetItem &other) const override
    {
        // Built at the first comparison and shared by all items, as a sort compares many pairs.
        static const QCollator collator(QLocale(QLocale::Chinese, QLocale::China));
        return collator.compare(text(), other.text()) < 0;
    }
};

// The period of each entry of the filter, in its order.
constexpr history::Period kPeriods[] = {history::Period::ThisWeek, history::Period::ThisMonth, history::Period::All};

} // namespace

QString askCsvPath(const QString &proposed, QWidget *parent)
{
    return QFileDialog::getSaveFileName(parent, QCoreApplication::translate("HistoryDialog", "导出点名记录"), proposed,
                                        QCoreApplication::translate("HistoryDialog", "CSV 文件 (*.csv)"));
}

HistoryDialog::HistoryDialog(const Context &context)
    : QDialog(&context.parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                   Qt::WindowMaximizeButtonHint)
    , m_history(context.historyPath)
    , m_names(context.names)
    , m_messages(context.messages)
{
    setObjectName(QStringLiteral("historyDialog"));
    setWindowTitle(tr("点名记录"));

    auto *periodLabel = namedWidget<QLabel>("periodLabel", tr("时间范围："), this);
    m_periodBox = namedWidget<QComboBox>("period", this);
    m_periodBox->addItems({tr("本周"), tr("本月"), tr("全部")});
    // Index 2 is the last entry, the whole history. It is set before the connection below, so it
    // doesn't start a fill while the table doesn't exist yet.
    m_periodBox->setCurrentIndex(2);
    periodLabel->setBuddy(m_periodBox);

    m_table = namedWidget<QTableWidget>("table", 0, 3, this);
    m_table->setHorizontalHeaderLabels({tr("姓名"), tr("次数"), tr("最近点名")});
    // The first click on a count or a time shows the most first.
    for (const int column : {CountColumn, LastCallColumn})
        m_table->horizontalHeaderItem(column)->setData(Qt::InitialSortOrderRole, Qt::DescendingOrder);
    m_table->setAccessibleName(tr("点名次数表"));
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // In the list's order until a heading is clicked.
    m_table->horizontalHeader()->setSectionsClickable(true);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    // Section -1 means no sort column; fillTable tests for it and then leaves the rows in the
    // order callsOfNames gave.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);

    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    m_chart = namedWidget<CallChart>("chart");
    m_chart->setAccessibleName(tr("点名次数图"));
    m_chart->setAccessibleDescription(tr("与点名次数表的行相同：每个名字一条，长短是点名次数"));
    auto *chartArea = new QScrollArea(this);
    chartArea->setWidget(m_chart);
    chartArea->setWidgetResizable(true);
    chartArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *exportButton = namedWidget<QPushButton>("export", tr("导出"), this);
    auto *clearButton = namedWidget<QPushButton>("clear", tr("清空"), this);
    auto *closeButton = namedWidget<QPushButton>("close", tr("关闭"), this);
    // Auto-default buttons in a dialog can be pressed by Enter from another widget; here that
    // could start an export or a clearing.
    for (QPushButton *button : {exportButton, clearButton, closeButton})
        button->setAutoDefault(false);

    auto *filter = new QHBoxLayout;
    filter->addWidget(periodLabel);
    filter->addWidget(m_periodBox);
    filter->addStretch();
    auto *views = new QHBoxLayout;
    views->addWidget(m_table, 1);
    views->addWidget(chartArea, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(exportButton);
    buttons->addWidget(clearButton);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filter);
    layout->addLayout(views, 1);
    layout->addLayout(buttons);

    connect(m_periodBox, &QComboBox::currentIndexChanged, this,
            [this] { guarded(m_messages, [this] { showPeriod(); }); });
    // The table's own automatic sorting isn't enabled: it could move a row as soon as its cell in
    // the sort column is set, while fillTable is still filling by row number. Sorting is done here
    // and at the end of fillTable instead.
    connect(m_table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) {
                m_table->sortItems(column, order);
                showChart();
            });
    connect(exportButton, &QPushButton::clicked, this, [this] { guarded(m_messages, [this] { exportTable(); }); });
    connect(clearButton, &QPushButton::clicked, this, [this] { guarded(m_messages, [this] { clearHistory(); }); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    resize(720, 460);
    // An unreadable history brings its error box up here, before the dialog shows; the names are
    // already in the table by then.
    guarded(m_messages, [this] { showPeriod(); });
}

void HistoryDialog::showPeriod()
{
    QByteArray bytes;
    std::optional<AppError> unread;
    try {
        bytes = m_history.read();
    } catch (const AppError &error) {
        // Kept past the handler so that the table can be filled first; thrown below, it reaches
        // the guarded that surrounds each call of showPeriod.
        unread = error;
    }
    // An unreadable history still lists the names, each with 0, and says why.
    fillTable(bytes);
    if (unread)
        throw *unread;
}

void HistoryDialog::fillTable(const QByteArray &historyBytes)
{
    // A combo box without a selection reports -1, which is taken as index 0, this week.
    const history::Period period = kPeriods[std::max(0, m_periodBox->currentIndex())];
    // Today's date is read at each fill, so a dialog left open past midnight moves to a new week
    // or month at its next fill.
    const QList<history::NameCalls> rows = history::callsOfNames(
        m_names, history::tallyCalls(historyBytes, history::periodStart(period, QDate::currentDate())));
    // The rows must exist before setItem, which deletes the item it replaces, so a refill needs no
    // clearing first.
    m_table->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        m_table->setItem(i, NameColumn, new NameItem(rows[i].name));
        auto *count = new QTableWidgetItem;
        count->setData(Qt::DisplayRole, rows[i].count); // sorts as a number
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_table->setItem(i, CountColumn, count);
        m_table->setItem(i, LastCallColumn, new QTableWidgetItem(rows[i].lastCall)); // its text sorts as time does
    }
    // The new items stand in the list's order, so the sort the user chose is applied again.
    const QHeaderView *header = m_table->horizontalHeader();
    if (header->sortIndicatorSection() >= 0)
        m_table->sortItems(header->sortIndicatorSection(), header->sortIndicatorOrder());
    showChart();
}

void HistoryDialog::showChart()
{
    QList<CallChart::Bar> bars;
    for (int i = 0; i < m_table->rowCount(); ++i)
        bars.append(
            {m_table->item(i, NameColumn)->text(), m_table->item(i, CountColumn)->data(Qt::DisplayRole).toLongLong()});
    m_chart->setBars(std::move(bars));
}

QList<QStringList> HistoryDialog::tableText() const
{
    QList<QStringList> rows;
    QStringList headings;
    for (int column = 0; column < m_table->columnCount(); ++column)
        headings.append(m_table->horizontalHeaderItem(column)->text());
    rows.append(headings);
    for (int i = 0; i < m_table->rowCount(); ++i) {
        // fillTable sets all three cells of every row, so item finds one at each position here.
        QStringList cells;
        for (int column = 0; column < m_table->columnCount(); ++column)
            cells.append(m_table->item(i, column)->text());
        rows.append(cells);
    }
    return rows;
}

void HistoryDialog::exportTable()
{
    const QString proposed = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                 .filePath(tr("点名记录.csv", "the file name offered for the export"));
    const QString path = chooseSavePath(proposed, this);
    if (!path.isEmpty())
        writeFileAtomically(path, history::csvText(tableText()));
}

void HistoryDialog::clearHistory()
{
    if (!m_messages.question(tr("确定清空全部点名记录吗？清空后无法恢复。"), platform::Messages::DefaultAnswer::No))
        return;
    // If clearing throws, showPeriod is skipped and the table keeps showing the old counts.
    m_history.clear();
    showPeriod();
}
