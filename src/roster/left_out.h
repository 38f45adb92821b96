#pragma once

#include "roster/sheet.h"

#include <QString>

namespace roster {

// What the reading of a sheet left out of a column's names, as the import
// tells the teacher: the rows the sheet hides (a pupil who left) and the
// column's formula errors; empty when nothing was.
QString leftOutNote(const Sheet &sheet, qsizetype column);

} // namespace roster
