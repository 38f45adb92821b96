// The class-list import: any bytes, read as a spreadsheet or, when no zip
// archive, as a CSV table, give sheets within the reader's limits or a
// refusal that names the file, never a crash or a hang; the names taken
// from each sheet's offered column (chosen as the import chooses it) are
// trimmed, not empty and not too long.
#include "core/app_error.h"
#include "roster/name_column.h"
#include "roster/roster_file.h"
#include "roster/roster_reading.h"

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
            const roster::NameColumn found = roster::findNameColumnInSample(sheet);
            try {
                for (const QString &name : roster::namesInColumn(sheet, found.column, found.headerRow).names)
                    if (name.isEmpty() || name != name.trimmed() || name.size() > roster::kMaxNameLength)
                        std::abort();
            } catch (const AppError &) {
                // a name too long
            }
        }
    } catch (const AppError &error) {
        if (!error.text().startsWith(QStringLiteral("无法导入“名单.csv”：")))
            std::abort();
    }
    return 0;
}
