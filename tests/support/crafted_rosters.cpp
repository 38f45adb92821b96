/*
 * Builds sheet markup or CSV text in memory by repeating small fragments, so the arguments alone
 * set nesting depth, cell count or text length. The spreadsheet builders hand their markup to a
 * wrapping helper and return its result unchanged, while csvOfCells returns its text directly. The
 * functions share no state.
 */
#include "support/crafted_rosters.h"

#include "support/roster_files.h"

QByteArray xlsxOfUnclosedElements(qsizetype levels)
{
    return xlsxWithSheet(QByteArray("<a>").repeated(levels));
}

QByteArray xlsxOfOneDeepCell(qsizetype levels)
{
    return xlsxWithSheet(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>)" + QByteArray("<a>").repeated(levels) + "x" +
                         QByteArray("</a>").repeated(levels) + "</t></is></c></row>");
}

QByteArray xlsxOfSheetsOnOnePart(qsizetype sheets, qsizetype rows)
{
    QByteArray entries;
    // Names and sheetIds differ, but each entry reuses rId1, so the rows are written once however
    // many sheets there are.
    for (qsizetype i = 1; i <= sheets; ++i)
        entries +=
            "<sheet name=\"S" + QByteArray::number(i) + "\" sheetId=\"" + QByteArray::number(i) + "\" r:id=\"rId1\"/>";
    return xlsxWithSheetEntries(entries, QByteArray("<row><c><v>1</v></c></row>").repeated(rows));
}

QByteArray odsOfRepeatedCells(qsizetype sheets, qsizetype rows, qsizetype columns)
{
    QByteArray tables;
    // Repeat counts stand in for markup: 2 sheets, 3 rows and 4 columns declare 24 cells with only
    // two cell elements.
    for (qsizetype i = 1; i <= sheets; ++i)
        tables += "<table:table table:name=\"T" + QByteArray::number(i) +
                  "\"><table:table-row table:number-rows-repeated=\"" + QByteArray::number(rows) +
                  "\"><table:table-cell table:number-columns-repeated=\"" + QByteArray::number(columns) +
                  "\"><text:p>x</text:p></table:table-cell></table:table-row></table:table>";
    return odsWithTables(tables);
}

QByteArray xlsxOfLongText(qsizetype rows, qsizetype columns, qsizetype length)
{
    QByteArray shared;
    for (qsizetype c = 0; c < columns; ++c)
        shared += "<si><t>" + QByteArray(length, char('a' + c % 26)) + "</t></si>";
    QByteArray data;
    for (qsizetype r = 0; r < rows; ++r) {
        data += "<row>";
        // The value is a zero-based index into the shared strings, so column c picks the entry
        // appended c-th above.
        for (qsizetype c = 0; c < columns; ++c)
            data += "<c t=\"s\"><v>" + QByteArray::number(c) + "</v></c>";
        data += "</row>";
    }
    return xlsxWithSheet(data, shared);
}

QByteArray csvOfCells(qsizetype rows, qsizetype columns)
{
    QByteArray line = QByteArray("a,").repeated(columns);
    // Turns the trailing comma into the line end: 3 columns give "a,a,a," and then "a,a,a\n".
    // Columns must be at least 1, since back() needs a non-empty array.
    line.back() = '\n';
    return line.repeated(rows);
}
