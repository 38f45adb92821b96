#pragma once

#include <QString>
#include <QStringView>

namespace roster {

// The code of one of Excel's built-in number formats (a cell's numFmtId
// below 164), the dates as Excel on Chinese Windows shows them; "General"
// for an id it does not know.
QString builtInNumberFormat(int id);

// A number as a sheet shows it under an Excel number format code: its
// digits, leading zeros, decimals, thousands, percent, exponent and
// literal text, or a date and time from its serial (days since 1900, or
// since 1904 in a workbook that says so). What the code asks beyond that
// (fractions, conditions, colours) falls back to General: the number's own
// digits, at most 15 significant ones, whole numbers without a point.
QString shownNumber(double value, QStringView code, bool date1904 = false);

} // namespace roster
