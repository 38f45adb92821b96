#pragma once

#include <QByteArray>
#include <QString>

// The class lists that LibreOffice made for the tests (tests/data/roster/,
// built into the tests as resources): the sheet "二班" of class.fods saved as
// each kind of file the import reads.
QByteArray rosterFile(const QString &name);

// A workbook of one sheet "名单" with the given <sheetData> and shared
// strings, as Excel lays out its parts.
QByteArray xlsxWithSheet(const QByteArray &sheetData, const QByteArray &sharedStrings = {});
// The same with the workbook's <sheet> entries given; r:id="rId1" names the
// sheet's part.
QByteArray xlsxWithSheetEntries(const QByteArray &entries, const QByteArray &sheetData,
                                const QByteArray &sharedStrings = {});
// An OpenDocument spreadsheet with the given <office:spreadsheet> content.
QByteArray odsWithTables(const QByteArray &tables);
