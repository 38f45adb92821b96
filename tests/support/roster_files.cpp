/*
 * Supplies spreadsheet files as bytes in memory, either read from the test resources or put
 * together from XML fragments. The builders wrap the caller's fragments in the fixed parts of a
 * package and hand the named parts to zipArchive. Fragments go in as they are, so the caller
 * escapes text and keeps the XML well formed, unless a malformed file is wanted.
 */
#include "support/roster_files.h"

#include "support/zip_writer.h"

#include <QFile>

#include <stdexcept>

// A name missing from the resources throws, so a mistyped name can't pass for an empty file.
QByteArray rosterFile(const QString &name)
{
    QFile file(QStringLiteral(":/roster/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("no test file " + name.toStdString());
    return file.readAll();
}

QByteArray xlsxWithSheet(const QByteArray &sheetData, const QByteArray &sharedStrings)
{
    // The rId1 here must match the worksheet's Id in xl/_rels/workbook.xml.rels, which leads to
    // sheet1.xml.
    return xlsxWithSheetEntries(R"(<sheet name="名单" sheetId="1" r:id="rId1"/>)", sheetData, sharedStrings);
}

// Every entry shares one worksheet part: two entries with rId1 both lead to sheet1.xml, and an
// rId3 would lead nowhere. A cell with t="s" and the value 0 takes the first <si> of
// sharedStrings; with no strings given the part is still there, as an empty <sst>.
QByteArray xlsxWithSheetEntries(const QByteArray &entries, const QByteArray &sheetData, const QByteArray &sharedStrings)
{
    const QByteArray main = R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";
    const QByteArray rels = R"(xmlns="http://schemas.openxmlformats.org/package/2006/relationships")";
    // Ends in a slash because the kind of relationship, such as "worksheet", is appended to it.
    const QByteArray type = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    return zipArchive({
        {"[Content_Types].xml",
         R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
         R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
         R"(<Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" )"
         R"(ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
         R"(<Override PartName="/xl/worksheets/sheet1.xml" )"
         R"(ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
         R"(<Override PartName="/xl/sharedStrings.xml" )"
         R"(ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/></Types>)"},
        {"_rels/.rels", "<Relationships " + rels + "><Relationship Id=\"rId1\" Type=\"" + type +
                            "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml", "<workbook " + main +
                                R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
                                "<sheets>" +
                                entries + "</sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels", "<Relationships " + rels + "><Relationship Id=\"rId1\" Type=\"" + type +
                                           "worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" "
                                           "Type=\"" +
                                           type + "sharedStrings\" Target=\"/xl/sharedStrings.xml\"/></Relationships>"},
        {"xl/sharedStrings.xml", "<sst " + main + ">" + sharedStrings + "</sst>"},
        {"xl/worksheets/sheet1.xml", "<worksheet " + main + "><sheetData>" + sheetData + "</sheetData></worksheet>"},
    });
}

QByteArray odsWithTables(const QByteArray &tables)
{
    // OpenDocument puts mimetype first in the package, so keep it ahead of content.xml. The
    // prefixes office, table and text are declared on the root, so tables can use them undeclared.
    return zipArchive({
        {"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
        {"content.xml",
         R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0")"
         R"( xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0")"
         R"( xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:spreadsheet>)" +
             tables + "</office:spreadsheet></office:body></office:document-content>"},
    });
}
