#pragma once

#include "roster/sheet.h"

#include <QByteArrayView>
#include <QStringView>

namespace roster {

// How a table's lines divide into cells. The separator is the tab,
// semicolon or comma that divides the lines, judged over the first lines
// and not the first alone: the one that divides the most (more than a third of them
// at least; on a tie the tab, then the semicolon), so that a title does not
// decide it. Commas that only stand in names written surname first
// ("Smith, John", one in a line) divide nothing. Excel's first line
// "sep=;" names the separator and is no row. A null separator: each line is
// one cell.
struct TextLayout
{
    QChar separator;
    qsizetype start = 0; // where the table's first row begins
};
TextLayout textLayout(QStringView text);

// The table of a text as one sheet of the given name, its cells as
// textLayout divides them, quoted as spreadsheets quote them.
Sheet tableOfText(QStringView text, const QString &name);

// The sheets of a CSV or text file: the table in its encoding, or when its
// bytes leave the encoding open, once in each encoding that reads them, the
// likeliest first, each naming its encoding (Sheet::encoding). Throws
// AppError with the reason when nothing reads it.
Workbook readTextTable(QByteArrayView bytes, const QString &name);

} // namespace roster
