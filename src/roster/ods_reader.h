#pragma once

#include "roster/sheet.h"

namespace roster {

class ZipArchive;

// The sheets of an OpenDocument spreadsheet (.ods) from its content.xml:
// each cell's text as shown (its paragraphs joined by line ends, text:s as
// its spaces), rows and cells repeated as the file says, up to the limits of
// SheetBuilder. Throws AppError with the reason; a file whose manifest
// describes encryption is refused as one with a password.
Workbook readOds(ZipArchive &zip);

} // namespace roster
