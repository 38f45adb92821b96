#pragma once

#include <QString>

namespace roster {

// Why a file is not imported, as the teacher is told it after the file's
// name; each reader throws these as AppErrors.
QString notSpreadsheetReason();
QString oldExcelReason();
QString encryptedReason();
QString damagedReason();
QString tooLargeReason(qint64 bytes);
QString unknownEncodingReason();
QString emptyReason();

} // namespace roster
