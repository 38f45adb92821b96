#pragma once

#include "core/app_error.h"
#include "roster/sheet.h"

#include <QByteArrayView>
#include <QString>

namespace roster {

struct ReadingProgress;

// The largest file read: far beyond any class list.
inline constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

// The error that names the file not imported and why.
AppError importRefusal(const QString &fileName, const QString &reason);

// The sheets of a class list saved by a spreadsheet program: an Excel
// (.xlsx) or OpenDocument (.ods) workbook, told apart by what the archive
// holds, a flat OpenDocument file (.fods), or a table in a .csv, .tsv or
// .txt file; the visible sheets first, the hidden ones after them. Throws
// AppError naming the file and the reason when it is none of these (an .xls
// or .xlsb workbook says so), has a password, is damaged, too large, or
// holds nothing; within the bounds of a reading (ReadingScope), so that no
// file costs more than a class list would. Given a progress, it counts the
// rows read there and throws ReadingCancelled once cancelled there.
Workbook readRoster(QByteArrayView bytes, const QString &fileName, ReadingProgress *progress = nullptr);
// The same for a file on disk; fails also when it does not open.
Workbook readRosterFile(const QString &path, ReadingProgress *progress = nullptr);

} // namespace roster
