#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace roster {

// A sheet's cells as text, row by row from the top. A row holds its cells
// from the left up to its last that is not empty (a cell of blanks alone is
// empty); empty rows between others are kept (as empty lists), empty rows at
// the end are not. What the sheet hides and the formula errors are left
// out, and counted so that the import can say so.
struct Sheet
{
    QString name;
    QList<QStringList> rows;
    // A text table whose bytes leave its encoding open comes once in each
    // encoding that reads it: the encoding of this reading, as offered.
    // Empty for a workbook's sheet and a text whose encoding is certain.
    QString encoding = {};
    bool hidden = false; // a sheet the workbook hides (the readers put these last)
    qsizetype hiddenRows = 0; // rows with text in them left out as hidden
    QList<qsizetype> errorsInColumn = {}; // formula errors (#N/A, Err:502) left out, by column
};
using Workbook = QList<Sheet>;

// What a class list never comes near, and a file that claims more is refused
// or cut, so that a crafted file cannot make the program allocate without
// end: rows of a sheet, columns read (cells further right are left out), and
// characters of a cell (Excel's own limit).
inline constexpr qsizetype kMaxRows = 200000;
inline constexpr qsizetype kMaxColumns = 256;
inline constexpr qsizetype kMaxCellLength = 32767;

// A cell's text as a name is taken from it: without the zero-width and
// other invisible characters (format and control characters) that copying
// from web pages and chat programs leaves in, which would also make two
// equal names differ; line ends and tabs stay.
QString withoutInvisibles(const QString &text);

// Whether a cell's text is a spreadsheet's formula error: Excel's #N/A,
// #DIV/0! and the like, or LibreOffice's Err:502.
bool isFormulaError(QStringView text);

// Builds a sheet from its cells in reading order. Empty cells and rows are
// only counted until something follows them, so a run of a million empty
// rows repeated costs nothing. Cells are taken without invisible characters;
// formula errors and hidden rows are counted and left out. Throws AppError
// (the reason only) when the sheet grows past kMaxRows.
class SheetBuilder
{
public:
    explicit SheetBuilder(QString name);

    // The index of the row being read and of its next cell.
    qsizetype row() const { return m_sheet.rows.size() + m_emptyRows; }
    qsizetype column() const { return m_row.size() + m_emptyCells; }

    // The text of the next cell of the row, repeated.
    void addCell(const QString &text, qsizetype repeat = 1);
    // The next cell holds a formula error, whatever its text.
    void addError(qsizetype repeat = 1);
    // The row being read is hidden: its cells are left out, and the rows
    // after it move up (by skipToRow too).
    void hideRow();
    // Leaves cells empty up to the column (a gap in a sheet's cell
    // references); nothing for a column at or left of the next.
    void skipToColumn(qsizetype column);
    // Ends the row, repeated.
    void endRow(qsizetype repeat = 1);
    // Leaves rows empty up to the row of the file (the hidden rows above it
    // left out), as skipToColumn.
    void skipToRow(qsizetype fileRow);

    Sheet take();

private:
    Sheet m_sheet;
    QStringList m_row;
    qsizetype m_emptyCells = 0;
    qsizetype m_emptyRows = 0;
    bool m_rowHidden = false;
    bool m_hiddenRowHasText = false;
    qsizetype m_rowsLeftOut = 0; // hidden rows, for skipToRow
};

} // namespace roster
