#pragma once

#include <QString>

namespace roster {

// Why a file is not imported, as the teacher is told it after the file's
// name; each reader throws these as AppErrors.
QString notSpreadsheetReason();
QString oldExcelReason();
QString binaryWorkbookReason();
QString encryptedReason();
QString damagedReason();
QString tooLargeReason(qint64 bytes); // the file itself
QString unpackedTooLargeReason(qint64 bytes); // what a workbook's archive unpacks to
QString unknownEncodingReason();
QString emptyReason();

} // namespace roster
