#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace rollcall {

// The entries of a name-list file's bytes: one per line, taken exactly as
// stored. A line ends at CR LF, a lone LF or a lone CR; a line end at the very
// end adds no entry; a NUL byte ends the text.
QStringList parseNameList(const QByteArray &bytes);

// Reads the name-list file at path. Throws AppError "Cannot open file ..."
// with the system's reason when the file cannot be read.
QStringList readNameListFile(const QString &path);

} // namespace rollcall
