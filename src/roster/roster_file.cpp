#include "roster/roster_file.h"

#include "core/app_error.h"
#include "roster/ods_reader.h"
#include "roster/reading_scope.h"
#include "roster/refusals.h"
#include "roster/text_table.h"
#include "roster/xlsx_reader.h"
#include "roster/zip_archive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <string_view>

namespace roster {

namespace {

// Excel saves a workbook with a password, and saved workbooks before 2007,
// in an OLE2 compound file; the encrypted one holds an "EncryptionInfo"
// stream, named in UTF-16 in its directory.
[[noreturn]] void refuseCompoundFile(QByteArrayView bytes)
{
    QByteArray encryptionInfo;
    for (const char c : std::string_view("EncryptionInfo"))
        encryptionInfo.append(c).append('\0');
    throw AppError(bytes.contains(encryptionInfo) ? encryptedReason() : oldExcelReason());
}

// A flat OpenDocument spreadsheet (.fods) is one XML file that names its
// kind near its start, whatever the file is called.
bool isFlatOds(QByteArrayView bytes)
{
    const QByteArrayView start = bytes.first(std::min<qsizetype>(bytes.size(), 4096));
    return start.contains("<office:document") && start.contains("application/vnd.oasis.opendocument.spreadsheet");
}

Workbook readWorkbook(QByteArrayView bytes, const QString &fileName)
{
    if (bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        refuseCompoundFile(bytes);
    if (bytes.startsWith("PK\x03\x04") || bytes.startsWith("PK\x05\x06")) {
        ZipArchive zip(bytes);
        if (zip.contains(QStringLiteral("[Content_Types].xml")))
            return readXlsx(zip);
        if (zip.contains(QStringLiteral("content.xml")))
            return readOds(zip);
        throw AppError(notSpreadsheetReason());
    }
    if (isFlatOds(bytes))
        return readFlatOds(bytes);
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1StringView("csv") || suffix == QLatin1StringView("tsv") || suffix == QLatin1StringView("txt"))
        return readTextTable(bytes, QFileInfo(fileName).completeBaseName());
    throw AppError(notSpreadsheetReason());
}

} // namespace

AppError importRefusal(const QString &fileName, const QString &reason)
{
    return AppError(QCoreApplication::translate("RosterRefusals", "无法导入“%1”：%2").arg(fileName, reason));
}

Workbook readRoster(QByteArrayView bytes, const QString &fileName, ReadingProgress *progress)
{
    const ReadingScope reading(progress);
    try {
        Workbook workbook = readWorkbook(bytes, fileName);
        if (std::all_of(workbook.cbegin(), workbook.cend(), [](const Sheet &sheet) { return sheet.rows.isEmpty(); }))
            throw AppError(emptyReason());
        // The sheets a teacher sees first; the hidden ones (a template, a
        // list of last year) after them.
        std::stable_partition(workbook.begin(), workbook.end(), [](const Sheet &sheet) { return !sheet.hidden; });
        return workbook;
    } catch (const AppError &error) {
        throw importRefusal(fileName, error.text());
    }
}

Workbook readRosterFile(const QString &path, ReadingProgress *progress)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw importRefusal(shown,
                            QCoreApplication::translate("RosterRefusals", "文件打不开（%1）").arg(file.errorString()));
    if (file.size() > kMaxFileBytes)
        throw importRefusal(shown, tooLargeReason(kMaxFileBytes));
    return readRoster(file.read(kMaxFileBytes), shown, progress);
}

} // namespace roster
