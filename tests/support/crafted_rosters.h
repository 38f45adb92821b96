#pragma once

#include <QByteArray>

// Files made to cost a reader time and memory, small on disk (their XML
// deflates to a thousandth) and of the given sizes; the benchmark makes them
// as large as such files come, the tests just past each limit.

// A workbook whose sheet is `levels` elements opened and never closed.
QByteArray xlsxOfUnclosedElements(qsizetype levels);
// A workbook whose one cell holds `levels` well-formed levels of elements.
QByteArray xlsxOfOneDeepCell(qsizetype levels);
// A workbook of `sheets` sheets that all name one part of `rows` rows, a
// number in each.
QByteArray xlsxOfSheetsOnOnePart(qsizetype sheets, qsizetype rows);
// An OpenDocument spreadsheet of `sheets` tables, each one row of one cell
// repeated `rows` times down and `columns` times across.
QByteArray odsOfRepeatedCells(qsizetype sheets, qsizetype rows, qsizetype columns);
// A workbook of `rows` rows of `columns` cells of long text (shared strings
// of `length` characters, a different one in each column).
QByteArray xlsxOfLongText(qsizetype rows, qsizetype columns, qsizetype length);
// A CSV table of `rows` lines of `columns` one-letter cells.
QByteArray csvOfCells(qsizetype rows, qsizetype columns);
