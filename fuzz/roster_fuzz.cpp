// The class-list import: any bytes, read as a spreadsheet or, when no zip
// archive, as a CSV table (in each encoding that reads it), give sheets
// within the reader's limits or a refusal that names the file, never a
// crash or a hang; the names taken from each sheet's offered columns, and
// under the first rows as headings, are trimmed, not empty and not too long.
#include "core/app_error.h"
#include "roster/name_column.h"
#include "roster/roster_file.h"
#include "roster/roster_reading.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    try {
        for (const roster::Sheet &sheet : roster::readRoster(bytes, QStringLiteral("名单.csv"))) {
            if (sheet.rows.size() > roster::kMaxRows)
                std::abort();
            for (const QStringList &row : sheet.rows)
                if (row.size() > roster::kMaxColumns)
                    std::abort();
            // As offered, and under each of the first rows as the teacher
            // may choose it.
            for (qsizetype headerRow = -2; headerRow < std::min<qsizetype>(sheet.rows.size(), 3); ++headerRow) {
                const roster::NameColumn found =
                    headerRow < -1 ? roster::findNameColumnInSample(sheet) : roster::findNameColumn(sheet, headerRow);
                if (found.column < 0 || (found.columnCount > 0 && found.column >= found.columnCount))
                    std::abort();
                try {
                    const QList<qsizetype> columns =
                        found.blocks.isEmpty() ? QList<qsizetype>{found.column} : found.blocks;
                    for (const QString &name : roster::namesInColumns(sheet, columns, found.headerRow).names)
                        if (name.isEmpty() || name != name.trimmed() || name.size() > roster::kMaxNameLength)
                            std::abort();
                } catch (const AppError &) {
                    // a name too long
                }
            }
        }
    } catch (const AppError &error) {
        if (!error.text().startsWith(QStringLiteral("无法导入“名单.csv”：")))
            std::abort();
    }
    return 0;
}
