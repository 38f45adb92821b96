#include "dialogs/roster_import_dialog.h"

#include "core/app_error.h"
#include "dialogs/error_box.h"
#include "dialogs/named_widget.h"
#include "roster/left_out.h"
#include "roster/roster_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

QString askRosterPath(QWidget *parent)
{
    return QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("RosterImportDialog", "选择要导入的表格"), QString(),
        QCoreApplication::translate("RosterImportDialog",
                                    "表格 (*.xlsx *.ods *.fods *.csv *.tsv *.txt);;所有文件 (*)"));
}

RosterImportDialog::RosterImportDialog(QWidget &parent, const QString &fileName, roster::Workbook workbook,
                                       platform::Messages &messages)
    : QDialog(&parent)
    , m_fileName(fileName)
    , m_workbook(std::move(workbook))
    , m_messages(messages)
{
    setObjectName(QStringLiteral("rosterImport"));
    setWindowTitle(tr("导入名单"));
    resize(560, 420);

    m_sheetBox = namedWidget<QComboBox>("sheet", this);
    for (const roster::Sheet &sheet : m_workbook)
        m_sheetBox->addItem(sheet.hidden ? tr("%1（隐藏）").arg(sheet.name) : sheet.name);
    m_columnBox = namedWidget<QComboBox>("column", this);
    m_headerBox = namedWidget<QCheckBox>("header", this);
    m_preview = namedWidget<QTableWidget>("preview", this);
    m_preview->setAccessibleName(tr("表格预览"));
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The chosen column shows selected; a click in another chooses it.
    m_preview->setSelectionMode(QAbstractItemView::SingleSelection);
    m_preview->setSelectionBehavior(QAbstractItemView::SelectColumns);
    m_summary = namedWidget<QLabel>("summary", this);
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    m_importButton = namedWidget<QPushButton>("import", tr("导入"), this);
    m_newClassButton = namedWidget<QPushButton>("importAsClass", tr("导入为新班级…"), this);
    auto *cancelButton = namedWidget<QPushButton>("cancel", tr("取消"), this);
    m_importButton->setDefault(true);

    auto *form = new QFormLayout;
    form->addRow(namedWidget<QLabel>("file", tr("文件：%1").arg(QFileInfo(m_fileName).fileName())));
    form->addRow(tr("工作表："), m_sheetBox);
    form->addRow(tr("姓名所在的列："), m_columnBox);
    form->addRow(m_headerBox);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_importButton);
    buttons->addWidget(m_newClassButton);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_preview, 1);
    layout->addWidget(m_summary);
    layout->addLayout(buttons);

    // The sheet offered first: the first visible one that heads a column of
    // names, or else the first visible one with anything in it; a hidden
    // one only when no visible one does.
    const auto offered = [this](const auto &fits) {
        return std::find_if(m_workbook.cbegin(), m_workbook.cend(), fits) - m_workbook.cbegin();
    };
    qsizetype first =
        offered([](const roster::Sheet &s) { return !s.hidden && roster::findNameColumn(s).headerRow >= 0; });
    if (first == m_workbook.size())
        first = offered([](const roster::Sheet &s) { return !s.hidden && !s.rows.isEmpty(); });
    if (first == m_workbook.size())
        first = offered([](const roster::Sheet &s) { return !s.rows.isEmpty(); });
    m_sheetBox->setCurrentIndex(int(first));
    showSheet();

    connect(m_sheetBox, &QComboBox::currentIndexChanged, this, &RosterImportDialog::showSheet);
    connect(m_columnBox, &QComboBox::currentIndexChanged, this, &RosterImportDialog::showNames);
    connect(m_headerBox, &QCheckBox::toggled, this, &RosterImportDialog::showNames);
    connect(m_preview, &QTableWidget::currentCellChanged, this, [this](int, int column) {
        if (column >= 0)
            m_columnBox->setCurrentIndex(m_columnBox->findData(qsizetype(column)));
    });
    connect(m_importButton, &QPushButton::clicked, this, [this] { choose(IntoList); });
    connect(m_newClassButton, &QPushButton::clicked, this, [this] { choose(AsNewClass); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

const roster::Sheet &RosterImportDialog::sheet() const
{
    return m_workbook[std::max(0, m_sheetBox->currentIndex())];
}

QString RosterImportDialog::sheetName() const
{
    return sheet().name;
}

qsizetype RosterImportDialog::column() const
{
    return m_columnBox->currentData().toLongLong();
}

qsizetype RosterImportDialog::headerRow() const
{
    return m_headerBox->isChecked() ? std::max<qsizetype>(m_found.headerRow, 0) : -1;
}

void RosterImportDialog::showSheet()
{
    const roster::Sheet &shown = sheet();
    m_found = roster::findNameColumn(shown);
    {
        const QSignalBlocker quiet(m_columnBox);
        const QSignalBlocker quietHeader(m_headerBox);
        m_columnBox->clear();
        // The column of names first, then the others in the sheet's order.
        m_columnBox->addItem(roster::columnCaption(shown, m_found, m_found.column), m_found.column);
        for (qsizetype c = 0; c < m_found.columnCount; ++c)
            if (c != m_found.column)
                m_columnBox->addItem(roster::columnCaption(shown, m_found, c), c);
        m_headerBox->setChecked(m_found.headerRow >= 0);
        m_headerBox->setText(tr("第 %1 行是表头，不导入").arg(std::max<qsizetype>(m_found.headerRow, 0) + 1));
    }

    const qsizetype rows = std::min(shown.rows.size(), kPreviewRows);
    m_preview->clear();
    m_preview->setRowCount(int(rows));
    m_preview->setColumnCount(int(m_found.columnCount));
    QStringList captions;
    for (qsizetype c = 0; c < m_found.columnCount; ++c)
        captions.append(roster::columnCaption(roster::Sheet{}, {}, c));
    m_preview->setHorizontalHeaderLabels(captions);
    for (qsizetype r = 0; r < rows; ++r)
        for (qsizetype c = 0; c < shown.rows[r].size(); ++c)
            m_preview->setItem(int(r), int(c), new QTableWidgetItem(shown.rows[r][c]));
    m_preview->resizeColumnsToContents();
    showNames();
}

void RosterImportDialog::showNames()
{
    QString summary;
    bool any = false;
    try {
        const roster::ImportedNames found = roster::namesInColumn(sheet(), column(), headerRow());
        any = !found.names.isEmpty();
        if (sheet().rows.isEmpty())
            summary = tr("这个工作表是空的。");
        else if (!any)
            summary = tr("这一列没有姓名。");
        else
            summary = tr("将导入 %n 个姓名。", nullptr, int(found.names.size()));
        // One text with what it follows, so that a translation spaces the two sentences as it needs.
        if (const QString leftOut = roster::leftOutNote(sheet(), column()); !leftOut.isEmpty())
            //: The summary, then what the reading left out
            summary = tr("%1%2").arg(summary, leftOut);
        if (!found.duplicates.isEmpty())
            summary = tr("%1重复的姓名（仍会导入，请核对）：%2").arg(summary, found.duplicates.join(tr("、")));
    } catch (const AppError &error) {
        summary = error.text();
        any = true; // told in the error box on importing
    }
    {
        const QSignalBlocker quiet(m_preview);
        m_preview->selectColumn(int(column()));
    }
    m_summary->setText(summary);
    m_importButton->setEnabled(any);
    m_newClassButton->setEnabled(any);
}

void RosterImportDialog::choose(Choice choice)
{
    guarded(m_messages, [this, choice] {
        try {
            m_names = roster::namesInColumn(sheet(), column(), headerRow()).names;
        } catch (const AppError &error) {
            throw roster::importRefusal(m_fileName, error.text());
        }
        done(choice);
    });
}
