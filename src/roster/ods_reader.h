#pragma once

#include "roster/sheet.h"

#include <QByteArrayView>

namespace roster {

class ZipArchive;

// The sheets of an OpenDocument spreadsheet (.ods) from its content.xml:
// each cell's text as shown (its paragraphs joined by line ends, text:s as
// its spaces), rows and cells repeated as the file says, up to the limits of
// SheetBuilder; hidden tables marked, hidden rows and error cells left out.
// Throws AppError with the reason; a file whose manifest describes
// encryption is refused as one with a password.
Workbook readOds(ZipArchive &zip);
// The same from a flat OpenDocument spreadsheet (.fods), its one XML file.
Workbook readFlatOds(QByteArrayView bytes);

} // namespace roster
