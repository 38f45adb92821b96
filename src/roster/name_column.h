#pragma once

#include "roster/sheet.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace roster {

// The longest name taken from a cell.
inline constexpr qsizetype kMaxNameLength = 255;

// How far down a sheet its headings are looked for: below a school's title
// block of a dozen rows.
inline constexpr qsizetype kHeadingSearchRows = 20;
// The rows below the headings that a column is judged on by its content.
inline constexpr qsizetype kContentSampleRows = 200;

// Where a sheet's names are.
struct NameColumn
{
    // The row of the headings, -1 for none; it and the rows above it (a
    // title) are left out.
    qsizetype headerRow = -1;
    // The column offered first.
    qsizetype column = 0;
    // A roster printed in blocks side by side (学号 | 姓名 | 学号 | 姓名):
    // every column headed as the names are, left to right; empty for one.
    QList<qsizetype> blocks;
    // Whether a heading says the column holds the names.
    bool headed = false;
    qsizetype columnCount = 0;
};

// Whether a heading says its column holds pupils' names: 姓名, 名字, Name
// and their usual forms, with blanks inside ("姓 名"), a prefix ("学生姓名",
// "Student Name"), a colon or a note in brackets after ("姓名：",
// "姓名(必填)"), or 学生; a parent's or a teacher's name is not one.
bool isNameHeading(const QString &cell);

// The sheet's names: under the first of its top rows that heads a column
// as names (the rows above left out); else the column whose cells look most
// like names (not numbers, dates, student numbers or 男/女), under the row
// of headings that columns of numbers have, if any. Reads the first
// kHeadingSearchRows rows and kContentSampleRows below the headings.
NameColumn findNameColumn(const Sheet &sheet);
// The same under the headings in the given row (-1: none), as the teacher
// chooses it.
NameColumn findNameColumn(const Sheet &sheet, qsizetype headerRow);

// A column's heading as the choice shows it: its heading cell, or its
// letter ("C 列").
QString columnCaption(const Sheet &sheet, const NameColumn &found, qsizetype column);
// The choice of every block's names: "全部姓名列：B 列、D 列（先左后右）".
QString blocksCaption(const NameColumn &found);

struct ImportedNames
{
    QStringList names; // in the sheet's order, duplicates kept
    QStringList duplicates; // each name found more than once, once
};
// The names of the columns below the header row (from the first row
// without one), down the first column, then down the next: each cell's
// line ends and tabs as spaces, blanks around trimmed, empty cells left out.
// Throws AppError (the reason) at a cell longer than kMaxNameLength.
ImportedNames namesInColumns(const Sheet &sheet, const QList<qsizetype> &columns, qsizetype headerRow);
ImportedNames namesInColumn(const Sheet &sheet, qsizetype column, qsizetype headerRow);

} // namespace roster
