#pragma once

#include "roster/sheet.h"

#include <QString>
#include <QStringList>

namespace roster {

// The longest name taken from a cell.
inline constexpr qsizetype kMaxNameLength = 255;

// Where a sheet's names are: the row of its headings, when one of the first
// rows heads a column 姓名, 名字 or Name (rows above it, such as a title,
// are left out with it), and the column offered first: the one so headed,
// or else the one with the most cells that are not numbers.
struct NameColumn
{
    qsizetype headerRow = -1; // none
    qsizetype column = 0;
    qsizetype columnCount = 0;
};
NameColumn findNameColumn(const Sheet &sheet);

// A column's heading as the choice shows it: its heading cell, or its
// letter ("C 列").
QString columnCaption(const Sheet &sheet, const NameColumn &found, qsizetype column);

struct ImportedNames
{
    QStringList names; // in the sheet's order, duplicates kept
    QStringList duplicates; // each name found more than once, once
};
// The names of a column below the header row (from the first row without
// one): each cell's line ends and tabs as spaces, blanks around trimmed,
// empty cells left out. Throws AppError (the reason) at a cell longer than
// kMaxNameLength.
ImportedNames namesInColumn(const Sheet &sheet, qsizetype column, qsizetype headerRow);

} // namespace roster
