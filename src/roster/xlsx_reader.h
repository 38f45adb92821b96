#pragma once

#include "roster/sheet.h"

namespace roster {

class ZipArchive;

// The sheets of an Excel workbook (.xlsx), in the workbook's order: their
// names and paths from the workbook and its relationships, cells placed by
// their references, shared and inline strings, numbers as written (whole
// numbers without a decimal point). Throws AppError with the reason.
Workbook readXlsx(ZipArchive &zip);

} // namespace roster
