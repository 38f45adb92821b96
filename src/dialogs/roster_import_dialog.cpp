/*
 * Reads a table through RosterReading while a busy bar runs, then lets the user narrow it down to
 * a sheet or encoding, a row of headings and a column of names. Once the reading has finished,
 * control runs down a chain: showWorkbook() to showSheet() to showColumns() to showPreview() and
 * showNames(). A change in one of the boxes enters that chain at its own level, and the code that
 * refills a box blocks its signals so that the chain is not entered twice. The steps share
 * m_found, the name column found for the current sheet and headings, which must be set before
 * showColumns() runs.
 */
#include "dialogs/roster_import_dialog.h"

#include "core/app_error.h"
#include "dialogs/error_box.h"
#include "dialogs/named_widget.h"
#include "roster/left_out.h"
#include "roster/roster_file.h"
#include "roster/roster_reading.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

QString askRosterPath(QWidget *parent)
{
    // A free function has no tr() of the dialog, so the translation context is named by hand to
    // keep these texts with the dialog's others.
    return QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("RosterImportDialog", "选择要导入的表格"), QString(),
        QCoreApplication::translate("RosterImportDialog",
                                    "表格 (*.xlsx *.ods *.fods *.csv *.tsv *.txt);;所有文件 (*)"));
}

namespace {

// The column box's item that takes every block's names.
constexpr qsizetype kEveryBlock = -1;
// How often the rows read are shown while a file is read.
constexpr int kProgressMs = 100;
// What the preview shows of a cell: a name and more, never a page of text
// to lay out.
constexpr qsizetype kPreviewCharacters = 200;

} // namespace

RosterImportDialog::RosterImportDialog(QWidget &parent, const QString &path, platform::Messages &messages)
    : QDialog(&parent)
    , m_fileName(QDir::toNativeSeparators(path))
    , m_reading(std::make_unique<roster::RosterReading>(path))
    , m_messages(messages)
{
    setObjectName(QStringLiteral("rosterImport"));
    setWindowTitle(tr("导入名单"));
    resize(560, 420);

    m_sheetBox = namedWidget<QComboBox>("sheet", this);
    m_encodingBox = namedWidget<QComboBox>("encoding", this);
    m_columnBox = namedWidget<QComboBox>("column", this);
    m_headerBox = namedWidget<QComboBox>("header", this);
    m_preview = namedWidget<QTableWidget>("preview", this);
    m_preview->setAccessibleName(tr("表格预览"));
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The chosen column shows selected; a click in another chooses it.
    m_preview->setSelectionMode(QAbstractItemView::SingleSelection);
    m_preview->setSelectionBehavior(QAbstractItemView::SelectColumns);
    m_summary = namedWidget<QLabel>("summary", this);
    // The summary can quote names from the file, and a QLabel left to guess the format could take
    // some of them for rich text.
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    m_importButton = namedWidget<QPushButton>("import", tr("导入"), this);
    m_newClassButton = namedWidget<QPushButton>("importAsClass", tr("导入为新班级…"), this);
    auto *cancelButton = namedWidget<QPushButton>("cancel", tr("取消"), this);
    m_importButton->setDefault(true);
    m_readingBar = namedWidget<QProgressBar>("reading", this);
    m_readingBar->setRange(0, 0); // as busy as the file is long: its length in rows is not known
    m_readingBar->setAccessibleName(tr("正在读取"));
    m_readingLabel = namedWidget<QLabel>("progress", this);
    m_readingLabel->setTextFormat(Qt::PlainText);

    m_form = new QFormLayout;
    auto *form = m_form;
    // The label shows only the last part of the path; the whole path in m_fileName goes into the
    // refusal that choose() throws.
    form->addRow(namedWidget<QLabel>("file", tr("文件：%1").arg(QFileInfo(m_fileName).fileName())));
    form->addRow(tr("工作表："), m_sheetBox);
    form->addRow(tr("文字编码："), m_encodingBox);
    form->addRow(tr("姓名所在的列："), m_columnBox);
    form->addRow(tr("表头所在的行："), m_headerBox);
    // Which of the two rows applies, sheet or encoding, is known only in showWorkbook(), which
    // sets the visibility of both.
    form->setRowVisible(m_encodingBox, false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_importButton);
    buttons->addWidget(m_newClassButton);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_preview, 1);
    layout->addWidget(m_summary);
    layout->addWidget(m_readingLabel);
    layout->addWidget(m_readingBar);
    layout->addLayout(buttons);

    // Nothing to choose until the file is read.
    for (QWidget *control : std::initializer_list<QWidget *>{m_sheetBox, m_encodingBox, m_columnBox, m_headerBox,
                                                             m_preview, m_importButton, m_newClassButton})
        control->setEnabled(false);
    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(kProgressMs);
    connect(m_progressTimer, &QTimer::timeout, this, &RosterImportDialog::showProgress);
    m_progressTimer->start();
    // Called once by hand so that the label is not empty until the timer's first tick.
    showProgress();
    connect(m_reading.get(), &roster::RosterReading::finished, this, &RosterImportDialog::showWorkbook);

    // Sheet and encoding share one slot because both choose an entry of m_workbook; sheetIndex()
    // knows which box counts.
    connect(m_sheetBox, &QComboBox::currentIndexChanged, this, &RosterImportDialog::showSheet);
    connect(m_encodingBox, &QComboBox::currentIndexChanged, this, &RosterImportDialog::showSheet);
    connect(m_columnBox, &QComboBox::currentIndexChanged, this, &RosterImportDialog::showNames);
    // New headings mean a new search for the name column. Item 0 is the one offered, so only an
    // index above 0 counts as the user's own choice; otherwise chosen is -1 and the new offer
    // stands.
    connect(m_headerBox, &QComboBox::currentIndexChanged, this, [this] {
        // A column the teacher chose instead of the one offered stays chosen.
        const int chosen = m_columnBox->currentIndex() > 0 ? int(m_columnBox->currentData().toLongLong()) : -1;
        m_found = roster::findNameColumn(sheet(), headerRow());
        showColumns();
        // showColumns() has left item 0 current. If column 3 was chosen before, its item is looked
        // up by data, because its position may have moved, and made current again, which runs
        // showNames() once more. If the refilled box has no such column, findData() gives -1 and
        // the offered one stays.
        if (const int item = m_columnBox->findData(qsizetype(chosen)); chosen >= 0 && item >= 0)
            m_columnBox->setCurrentIndex(item);
    });
    // The column is -1 when no cell is current, which must not clear the column box. Setting the
    // box is enough: its own signal runs showNames().
    connect(m_preview, &QTableWidget::currentCellChanged, this, [this](int, int column) {
        if (column >= 0)
            m_columnBox->setCurrentIndex(m_columnBox->findData(qsizetype(column)));
    });
    connect(m_importButton, &QPushButton::clicked, this, [this] { choose(IntoList); });
    connect(m_newClassButton, &QPushButton::clicked, this, [this] { choose(AsNewClass); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because deleting the unique_ptr's RosterReading needs the complete type, which the
// header only declares.
RosterImportDialog::~RosterImportDialog() = default;

void RosterImportDialog::showProgress()
{
    // m_reading is null once showWorkbook() has taken it, so this may run only before that.
    m_readingLabel->setText(tr("正在读取…（已读 %n 行）", nullptr, int(m_reading->rowsRead())));
}

void RosterImportDialog::showWorkbook()
{
    // Stopped before m_reading is moved away, since a later tick would make showProgress() follow
    // a null pointer.
    m_progressTimer->stop();
    m_readingBar->hide();
    m_readingLabel->hide();
    // Moved into a local, so the reading is destroyed on each way out of this function, after its
    // refusal or result has been taken.
    const std::unique_ptr<roster::RosterReading> reading = std::move(m_reading);
    // An empty refusal means success. Otherwise the text is kept for refusal() before the dialog
    // closes, as the caller asks for it afterwards.
    if (!reading->refusal().isEmpty()) {
        m_refusal = reading->refusal();
        reject();
        return;
    }
    roster::ReadRoster read = reading->take();
    m_workbook = std::move(read.workbook);
    m_nameColumns = std::move(read.nameColumns);
    // An encoding on the first entry means that the entries are readings of one text table and not
    // sheets. This must be set before anything calls sheetIndex(), which picks its box by it.
    m_readings = !m_workbook.isEmpty() && !m_workbook.first().encoding.isEmpty();
    // The two import buttons stay disabled here; showNames() enables them when there is something
    // to import.
    for (QWidget *control :
         std::initializer_list<QWidget *>{m_sheetBox, m_encodingBox, m_columnBox, m_headerBox, m_preview})
        control->setEnabled(true);
    m_form->setRowVisible(m_sheetBox, !m_readings);
    m_form->setRowVisible(m_encodingBox, m_readings);

    // Gives the first index that fits, or the workbook's size when none does; the tests below use
    // that size to go on to the next, weaker condition.
    const auto offered = [this](const auto &fits) {
        for (qsizetype i = 0; i < m_workbook.size(); ++i)
            if (fits(i))
                return i;
        return m_workbook.size();
    };
    // The sheet (or the reading) offered first: the first visible one that
    // heads a column of names, or else the first visible one with anything
    // in it; a hidden one only when no visible one does.
    qsizetype first = offered([this](qsizetype i) { return !m_workbook[i].hidden && m_nameColumns[i].headed; });
    if (first == m_workbook.size())
        first = offered([this](qsizetype i) { return !m_workbook[i].hidden && !m_workbook[i].rows.isEmpty(); });
    // When every sheet is empty, first stays at the size. The box then has no such item and ends
    // with nothing current, which sheetIndex() handles.
    if (first == m_workbook.size())
        first = offered([this](qsizetype i) { return !m_workbook[i].rows.isEmpty(); });
    {
        // Adding the first item makes it current, which would run showSheet() on a half-filled
        // box.
        const QSignalBlocker quietSheets(m_sheetBox);
        const QSignalBlocker quietEncodings(m_encodingBox);
        for (const roster::Sheet &sheet : std::as_const(m_workbook))
            (m_readings ? m_encodingBox : m_sheetBox)
                ->addItem(m_readings     ? sheet.encoding
                          : sheet.hidden ? tr("%1（隐藏）").arg(sheet.name)
                                         : sheet.name);
        if (m_readings)
            m_sheetBox->addItem(m_workbook.first().name);
        (m_readings ? m_encodingBox : m_sheetBox)->setCurrentIndex(int(first));
    }
    // Called by hand because the blocked signals did not run it.
    showSheet();
}

int RosterImportDialog::sheetIndex() const
{
    // A box with nothing current gives -1, and std::max turns that into the first entry. With
    // three empty sheets, showWorkbook() asks for item 3, the box reports -1 and sheet 0 is shown.
    return std::max(0, (m_readings ? m_encodingBox : m_sheetBox)->currentIndex());
}

const roster::Sheet &RosterImportDialog::sheet() const
{
    // Needs a workbook with at least one entry, so it is not to be called before showWorkbook()
    // has stored the result.
    return m_workbook[sheetIndex()];
}

QString RosterImportDialog::sheetName() const
{
    return sheet().name;
}

QList<qsizetype> RosterImportDialog::columns() const
{
    // The item's data gives the column, not its position, since the box lists the offered column
    // ahead of the sheet's order. For blocks at columns 1, 4 and 7 the item for every block gives
    // all three.
    const qsizetype column = m_columnBox->currentData().toLongLong();
    return column == kEveryBlock ? m_found.blocks : QList<qsizetype>{column};
}

qsizetype RosterImportDialog::headerRow() const
{
    // Counted from 0, with -1 for no headings, so headerRow() + 1 is the number of rows left out.
    return m_headerBox->currentData().toLongLong();
}

void RosterImportDialog::showSheet()
{
    // Chosen where the file was read, from the sheet's first rows.
    m_found = m_nameColumns[sheetIndex()];
    {
        // No headings, or one of the rows where headings stand.
        const QSignalBlocker quiet(m_headerBox);
        m_headerBox->clear();
        m_headerBox->addItem(tr("无"), qsizetype(-1));
        for (qsizetype r = 0; r < std::min(sheet().rows.size(), kHeaderChoiceRows); ++r)
            m_headerBox->addItem(tr("第 %1 行").arg(r + 1), r);
        // Item 0 stands for no headings and row r is item r + 1: a headerRow of -1 picks item 0,
        // and 2 picks item 3, captioned as row 3.
        m_headerBox->setCurrentIndex(int(m_found.headerRow + 1));
    }
    showColumns();
}

void RosterImportDialog::showColumns()
{
    const roster::Sheet &shown = sheet();
    {
        const QSignalBlocker quiet(m_columnBox);
        m_columnBox->clear();
        // Every block's names first, then the column of names, then the
        // others in the sheet's order.
        if (!m_found.blocks.isEmpty())
            m_columnBox->addItem(roster::blocksCaption(m_found), kEveryBlock);
        // The first item added to the cleared box becomes current, so this column is the default
        // unless the item for every block came before it.
        m_columnBox->addItem(roster::columnCaption(shown, m_found, m_found.column), m_found.column);
        for (qsizetype c = 0; c < m_found.columnCount; ++c)
            if (c != m_found.column)
                m_columnBox->addItem(roster::columnCaption(shown, m_found, c), c);
    }
    // The preview comes first, because showNames() selects columns in the table that showPreview()
    // has just sized.
    showPreview();
    showNames();
}

void RosterImportDialog::showPreview()
{
    const roster::Sheet &shown = sheet();
    // The rows down to the headings, shown grey as left out, and the first
    // rows below them.
    const qsizetype leftOut = headerRow() + 1;
    // With headings at index 2, leftOut is 3 and up to 2 + 8 = 10 rows are shown: two above the
    // headings, the headings and seven below. Without headings leftOut is 0 and the limit is
    // eight.
    const qsizetype rows = std::min(shown.rows.size(), std::max<qsizetype>(leftOut - 1, 0) + kPreviewRows);
    // clear() drops items and header labels but keeps the table's size, so both counts are set
    // again before the labels.
    m_preview->clear();
    m_preview->setRowCount(int(rows));
    m_preview->setColumnCount(int(m_found.columnCount));
    QStringList captions;
    // With an empty sheet and no finding passed in, the caption can rest only on the column's
    // number.
    for (qsizetype c = 0; c < m_found.columnCount; ++c)
        captions.append(roster::columnCaption(roster::Sheet{}, {}, c));
    m_preview->setHorizontalHeaderLabels(captions);
    const QBrush grey = palette().brush(QPalette::Disabled, QPalette::Text);
    for (qsizetype r = 0; r < rows; ++r)
        for (qsizetype c = 0; c < shown.rows[r].size(); ++c) {
            // Rows may be shorter than the table is wide; the cells they lack simply get no item.
            // The table owns each item once setItem() takes it.
            auto *item = new QTableWidgetItem(shown.rows[r][c].left(kPreviewCharacters));
            if (r < leftOut)
                item->setForeground(grey);
            m_preview->setItem(int(r), int(c), item);
        }
    m_preview->resizeColumnsToContents();
    // The headings at the top, the first names below them.
    if (leftOut > 0)
        m_preview->scrollTo(m_preview->model()->index(int(leftOut - 1), 0), QAbstractItemView::PositionAtTop);
}

void RosterImportDialog::showNames()
{
    QString summary;
    bool any = false;
    try {
        // The same call with the same arguments as in choose(), so the number announced is the
        // number imported.
        const roster::ImportedNames found = roster::namesInColumns(sheet(), columns(), headerRow());
        any = !found.names.isEmpty();
        // An empty sheet is told apart first, as it has no names either. Further down, headerRow()
        // serves as a count: headings at index 2 have 2 rows above them, and headings at index 0
        // have none to mention.
        if (sheet().rows.isEmpty())
            summary = tr("这个工作表是空的。");
        else if (!any)
            summary = tr("这一列没有姓名。");
        else
            summary = tr("将导入 %n 个姓名。", nullptr, int(found.names.size()));
        // One text with what it follows, so that a translation spaces the two sentences as it needs.
        if (headerRow() > 0)
            summary = tr("表头以上的 %n 行不导入。%1", nullptr, int(headerRow())).arg(summary);
        // For several blocks the note is asked for the first one only; value(0) gives 0 rather
        // than failing on an empty list.
        if (const QString leftOut = roster::leftOutNote(sheet(), columns().value(0)); !leftOut.isEmpty())
            //: The summary, then what the reading left out
            summary = tr("%1%2").arg(summary, leftOut);
        if (!found.duplicates.isEmpty())
            summary = tr("%1重复的姓名（仍会导入，请核对）：%2").arg(summary, found.duplicates.join(tr("、")));
    } catch (const AppError &error) {
        summary = error.text();
        any = true; // told in the error box on importing
    }
    {
        // The selection only mirrors the column box, so the table's signals are blocked to keep it
        // from choosing a column in return. Going through the selection model lets several blocks
        // show selected although the view allows a single selection.
        const QSignalBlocker quiet(m_preview);
        m_preview->clearSelection();
        for (const qsizetype column : columns())
            m_preview->selectionModel()->select(m_preview->model()->index(0, int(column)),
                                                QItemSelectionModel::Select | QItemSelectionModel::Columns);
    }
    m_summary->setText(summary);
    m_importButton->setEnabled(any);
    m_newClassButton->setEnabled(any);
}

void RosterImportDialog::choose(Choice choice)
{
    // done() is reached only after the names are stored, since the caller reads names() once the
    // dialog has closed. An AppError is thrown again with the file's name added, which leaves the
    // dialog open. AsNewClass is one above Accepted, so callers must compare the result with
    // Choice; QDialog emits accepted() for IntoList only.
    guarded(m_messages, [this, choice] {
        try {
            m_names = roster::namesInColumns(sheet(), columns(), headerRow()).names;
        } catch (const AppError &error) {
            throw roster::importRefusal(m_fileName, error.text());
        }
        done(choice);
    });
}
