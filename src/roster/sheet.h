#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace roster {

// A sheet's cells as text, row by row from the top. A row holds its cells
// from the left up to its last that is not empty (a cell of blanks alone is
// empty); empty rows between others are kept (as empty lists), empty rows at
// the end are not.
struct Sheet
{
    QString name;
    QList<QStringList> rows;
    // A text table whose bytes leave its encoding open comes once in each
    // encoding that reads it: the encoding of this reading, as offered.
    // Empty for a workbook's sheet and a text whose encoding is certain.
    QString encoding = {};
};
using Workbook = QList<Sheet>;

// What a class list never comes near, and a file that claims more is refused
// or cut, so that a crafted file cannot make the program allocate without
// end: rows of a sheet, columns read (cells further right are left out), and
// characters of a cell (Excel's own limit).
inline constexpr qsizetype kMaxRows = 200000;
inline constexpr qsizetype kMaxColumns = 256;
inline constexpr qsizetype kMaxCellLength = 32767;

// Builds a sheet from its cells in reading order. Empty cells and rows are
// only counted until something follows them, so a run of a million empty
// rows repeated costs nothing. Throws AppError (the reason only) when the
// sheet grows past kMaxRows.
class SheetBuilder
{
public:
    explicit SheetBuilder(QString name);

    // The index of the row being read and of its next cell.
    qsizetype row() const { return m_sheet.rows.size() + m_emptyRows; }
    qsizetype column() const { return m_row.size() + m_emptyCells; }

    // The text of the next cell of the row, repeated.
    void addCell(const QString &text, qsizetype repeat = 1);
    // Leaves cells empty up to the column (a gap in a sheet's cell
    // references); nothing for a column at or left of the next.
    void skipToColumn(qsizetype column);
    // Ends the row, repeated.
    void endRow(qsizetype repeat = 1);
    // Leaves rows empty up to the row, as skipToColumn.
    void skipToRow(qsizetype row);

    Sheet take();

private:
    Sheet m_sheet;
    QStringList m_row;
    qsizetype m_emptyCells = 0;
    qsizetype m_emptyRows = 0;
};

} // namespace roster
