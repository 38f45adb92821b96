#pragma once

#include "core/app_error.h"
#include "roster/sheet.h"

#include <QByteArrayView>
#include <QString>

namespace roster {

// The largest file read: far beyond any class list.
inline constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

// The error that names the file not imported and why.
AppError importRefusal(const QString &fileName, const QString &reason);

// The sheets of a class list saved by a spreadsheet program: an Excel
// (.xlsx) or OpenDocument (.ods) workbook, told apart by what the archive
// holds, a flat OpenDocument file (.fods), or a table in a .csv, .tsv or
// .txt file; the visible sheets first, the hidden ones after them. Throws
// AppError naming the file and the reason when it is none of these (an
// .xls or .xlsb workbook says so), has a password, is damaged, too large,
// or holds nothing.
Workbook readRoster(QByteArrayView bytes, const QString &fileName);
// The same for a file on disk; fails also when it does not open.
Workbook readRosterFile(const QString &path);

} // namespace roster
