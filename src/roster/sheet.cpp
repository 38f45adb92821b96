#include "roster/sheet.h"

#include "core/app_error.h"
#include "roster/reading_scope.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace roster {

namespace {

// Counts that stay just past the limit, never overflowing however often
// a file repeats.
qsizetype saturated(qsizetype count, qsizetype more, qsizetype limit)
{
    return std::min(count + std::min(more, limit + 1), limit + 1);
}

} // namespace

SheetBuilder::SheetBuilder(QString name)
{
    if (ReadingScope *reading = ReadingScope::current())
        reading->beginSheet();
    m_sheet.name = std::move(name);
}

void SheetBuilder::addCell(const QString &text, qsizetype repeat)
{
    if (repeat <= 0)
        return;
    // Blanks alone say nothing; past the last column read, a cell is left
    // out with the empty ones before it.
    if (QStringView(text).trimmed().isEmpty() || column() >= kMaxColumns) {
        m_emptyCells = saturated(m_emptyCells, repeat, kMaxColumns);
        return;
    }
    const qsizetype empty = std::min(m_emptyCells, kMaxColumns - m_row.size());
    for (qsizetype i = 0; i < empty; ++i)
        m_row.append(QString());
    m_emptyCells = 0;
    const QString cell = text.left(kMaxCellLength);
    for (qsizetype i = std::min(repeat, kMaxColumns - m_row.size()); i > 0; --i)
        m_row.append(cell);
}

void SheetBuilder::skipToColumn(qsizetype column)
{
    if (column > this->column())
        m_emptyCells = saturated(m_emptyCells, column - this->column(), kMaxColumns);
}

void SheetBuilder::endRow(qsizetype repeat)
{
    m_emptyCells = 0;
    if (repeat <= 0)
        return;
    if (m_row.isEmpty()) {
        m_emptyRows = saturated(m_emptyRows, repeat, kMaxRows);
        return;
    }
    if (m_sheet.rows.size() + m_emptyRows + std::min(repeat, kMaxRows + 1) > kMaxRows)
        throw AppError(
            QCoreApplication::translate("RosterRefusals", "工作表“%1”超过 %2 行").arg(m_sheet.name).arg(kMaxRows));
    if (ReadingScope *reading = ReadingScope::current())
        reading->keep(m_emptyRows + repeat * (m_row.size() + 1));
    for (; m_emptyRows > 0; --m_emptyRows)
        m_sheet.rows.append(QStringList());
    m_row.squeeze();
    for (qsizetype i = 1; i < repeat; ++i)
        m_sheet.rows.append(m_row);
    m_sheet.rows.append(std::exchange(m_row, QStringList()));
}

void SheetBuilder::skipToRow(qsizetype row)
{
    if (row > this->row())
        m_emptyRows = saturated(m_emptyRows, row - this->row(), kMaxRows);
}

Sheet SheetBuilder::take()
{
    return std::move(m_sheet);
}

} // namespace roster
