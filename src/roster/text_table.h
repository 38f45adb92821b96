#pragma once

#include "roster/sheet.h"

#include <QByteArrayView>

namespace roster {

// The text of a CSV or plain-text table: after a byte-order mark, in the
// encoding it names (UTF-8, UTF-16 either way round); UTF-16 without a mark
// when the NUL bytes of its ASCII characters give it away; otherwise UTF-8
// when the bytes are valid UTF-8, else GBK (as Excel saves CSV on Chinese
// Windows). Throws AppError with the reason when none of these reads it.
QString decodeTableText(QByteArrayView bytes);

// The table of a CSV or text file as one sheet of the given name: cells
// separated by the tab, comma or semicolon that the first line uses most
// (commas when it uses none), quoted as spreadsheets quote them.
Sheet readTextTable(QByteArrayView bytes, const QString &name);

} // namespace roster
