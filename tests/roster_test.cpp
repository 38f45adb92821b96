/*
 * Checks how roster files become sheets of text rows, and how the pupils' names are found in a
 * sheet and taken out of it. Bytes and a file name go into readRoster, which answers with a
 * workbook of sheets; findNameColumn then picks the heading row and the column, or several
 * columns, and namesInColumn or namesInColumns turns that choice into a list of names. The larger
 * tests walk a table of cases and put each case into SCOPED_TRACE, so that a failure says which
 * one broke. Input that cannot be used must end in an error whose text is compared too, so a
 * change of wording shows up here.
 */
#include "core/app_error.h"
#include "roster/name_column.h"
#include "roster/roster_file.h"
#include "roster/text_encoding.h"
#include "roster/text_table.h"
#include "roster/zip_archive.h"
#include "support/error_of.h"
#include "support/roster_files.h"
#include "support/temp_dir.h"
#include "support/zip_writer.h"

#include <QDir>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using roster::Sheet;
using roster::Workbook;

// The sheet "二班" as every file LibreOffice saved it in reads: the blanks
// around 张三 kept, the empty cells of row 3 and the two empty rows too.
const QList<QStringList> kClassRows = {
    {"学号", "性别", "姓名"}, {"1", "男", "  张三 "}, {"2"}, {"3", "女", "李  四"}, {}, {}, {"4", "男", "张三"},
    {"5", "女", "Anna Lee"},  {"6", "男", "王五"},
};

// The cases share one table of expected rows, so the formats must agree down to the blanks and the
// empty rows. Only the sheet names differ: the spreadsheets bring their own, while a text file's
// single sheet takes the file's name without its extension.
TEST(Roster, ReadsTheFilesLibreOfficeSaved)
{
    const struct
    {
        const char *file;
        QByteArray prefix; // put before the file's bytes
        qsizetype cut; // bytes left out at its start
        QStringList sheets;
    } cases[] = {
        {"class.xlsx", {}, 0, {"说明", "二班"}},
        {"class.ods", {}, 0, {"说明", "二班"}},
        {"class-gbk.csv", {}, 0, {"class-gbk"}},
        {"class-utf16.txt", {}, 0, {"class-utf16"}}, // tabs between the cells
        {"class-utf16.txt", {}, 2, {"class-utf16"}}, // without its byte-order mark
        {"class-utf8.csv", {}, 0, {"class-utf8"}},
        {"class-utf8.csv", "\xEF\xBB\xBF", 0, {"class-utf8"}},
        {"class-sep.csv", {}, 0, {"class-sep"}}, // semicolons, named in Excel's first line
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1%2%3")
                         .arg(c.file, c.prefix.isEmpty() ? "" : " with a byte-order mark",
                              c.cut == 0 ? "" : " without its byte-order mark")
                         .toStdString());
        // The cut comes off the stored bytes first, then the prefix goes in front of what remains.
        // sliced() needs a cut no larger than the file.
        const Workbook workbook = roster::readRoster(c.prefix + rosterFile(c.file).sliced(c.cut), c.file);
        QStringList names;
        for (const Sheet &sheet : workbook)
            names.append(sheet.name);
        EXPECT_EQ(names, c.sheets);
        // The class is the second sheet of the spreadsheets and the only one of the text files, so
        // last() finds it in both.
        EXPECT_EQ(workbook.last().rows, kClassRows);
        // A sheet carries the name of an encoding where the bytes leave the choice open. An empty
        // one means there is nothing to confirm.
        EXPECT_EQ(workbook.last().encoding, QString()) << "certain";
    }
    // The sheet before the class must be read as well: one row with one cell.
    EXPECT_EQ(roster::readRoster(rosterFile("class.xlsx"), "class.xlsx")[0].rows,
              QList<QStringList>{{"三年级二班 名单"}});
}

// Lists as schools print them and keep them in other encodings: the names
// under the headings below a title block, both blocks of a roster printed
// side by side, names written surname first, and lists from Windows in
// Taiwan, Japan and Western Europe, whose encodings the teacher confirms.
TEST(Roster, ReadsTheNamesOfOtherListsLibreOfficeSaved)
{
    // The spreadsheet and the text file must both give these six names in this order. They come
    // from two blocks, and namesInColumns goes down one block before it starts on the next.
    const QStringList printed = {"张三", "李四", "王五", "赵六", "孙七", "周八"};
    const struct
    {
        const char *file;
        // The order counts, since each reading becomes a sheet and the likeliest comes first.
        QStringList encodings; // offered, when the bytes leave it open
        // Counted from 0, with empty rows included, so 6 is the seventh row; -1 stands for a sheet
        // without headings, whose names may start in its first row.
        qsizetype headerRow;
        QStringList names;
    } cases[] = {
        {"class-printed.xlsx", {}, 6, printed},
        {"class-printed.txt", {}, 6, printed},
        {"class-names-1252.txt",
         {"Windows-1252（西欧语言）"},
         0,
         {"García, José", "Müller, Jürgen", "O'Brien, Seán", "Lee, Anna"}},
        {"class-big5.txt",
         {"Big5（繁体中文）", "GBK（简体中文）"},
         -1,
         {"謝國雄", "蔡宗翰", "郭韋廷", "曾雅婷", "廖家豪"}},
        {"class-shift-jis.txt", {"Shift-JIS（日文）"}, -1, {"山田太郎", "佐藤花子", "鈴木一郎"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const Workbook workbook = roster::readRoster(rosterFile(c.file), c.file);
        QStringList encodings;
        // Sheets of a settled file have no encoding and add nothing, so the list stays empty for
        // them and matches the empty list of the case.
        for (const Sheet &sheet : workbook)
            if (!sheet.encoding.isEmpty())
                encodings.append(sheet.encoding);
        EXPECT_EQ(encodings, c.encodings);
        // When encodings are offered, the sheets are readings of the same text and the first is
        // the likeliest. Otherwise they are different sheets, and the list of names is in the
        // last.
        const Sheet &sheet = c.encodings.isEmpty() ? workbook.last() : workbook.first();
        const roster::NameColumn found = roster::findNameColumn(sheet);
        EXPECT_EQ(found.headerRow, c.headerRow);
        // blocks is filled only when names stand in several columns side by side. With a single
        // column it is empty, and column is wrapped in a list of one so that both kinds go through
        // namesInColumns.
        const QList<qsizetype> columns = found.blocks.isEmpty() ? QList<qsizetype>{found.column} : found.blocks;
        EXPECT_EQ(roster::namesInColumns(sheet, columns, found.headerRow).names, c.names);
    }
}

// Takes a path where the other tests pass bytes. The file gets a Chinese name on disk, so the path
// must come through unharmed as well as the content.
TEST(Roster, ReadsAFileOnDisk)
{
    TempDir dir;
    dir.write("二班.ods", rosterFile("class.ods"));
    EXPECT_EQ(roster::readRosterFile(dir.file("二班.ods")).last().rows, kClassRows);
}

// The encoding of a text table: settled by its bytes (a byte-order mark,
// UTF-16's zero bytes, valid UTF-8, plausible GBK), or else offered in each
// legacy encoding that reads them, the likeliest first, when they are not
// plausibly GBK (a pair in its user-defined area, a pair it lacks, mostly
// characters outside GB 2312).
TEST(Roster, ReadsTextInTheEncodingItsBytesSettleOrOffersTheLikeliest)
{
    using roster::TextEncoding;
    const struct
    {
        // Cases with zero bytes state their length, because a QByteArray made from a bare literal
        // ends at the first NUL. A wrong length would silently drop or add bytes. One literal is
        // split before its "a", which would otherwise be read as one more digit of the hex escape
        // before it.
        QByteArray bytes;
        bool certain;
        TextEncoding likeliest;
        // The text after decoding, in UTF-8: a byte-order mark and stray NULs are gone, while line
        // ends stay as they were.
        const char *text;
    } cases[] = {
        {"a,\xE5\xBC\xA0\xE4\xB8\x89", true, TextEncoding::Utf8, "a,张三"},
        {"\xEF\xBB\xBF\xE5\xBC\xA0", true, TextEncoding::Utf8, "张"}, // after its mark
        {QByteArray("\xFF\xFE"
                    "a\0\x20\x5F",
                    6),
         true, TextEncoding::Utf16LE, "a张"}, // after its mark
        {QByteArray("\xFE\xFF\0a\x5F\x20", 6), true, TextEncoding::Utf16BE, "a张"},
        {QByteArray("a\0,\0\x20\x5F\n\0", 8), true, TextEncoding::Utf16LE, "a,张\n"}, // no mark
        {QByteArray("\0a\0,\x5F\x20\0\n", 8), true, TextEncoding::Utf16BE, "a,张\n"},
        // 一 (U+4E00) has a zero byte on the other side; names without a
        // Latin letter have theirs in the line ends.
        {QByteArray("\x00\x4E\x2A\x4E\r\0\n\0\x20\x5F\x09\x4E\r\0\n\0", 16), true, TextEncoding::Utf16LE,
         "一个\r\n张三\r\n"},
        {"\xD5\xC5\xC8\xFD,\xC0\xEE\xCB\xC4", true, TextEncoding::Gbk, "张三,李四"},
        {"\x86\xB4\xD5\xC5\r\n", true, TextEncoding::Gbk, "喆张\r\n"}, // a character outside GB 2312
        // A stray NUL makes no UTF-16 of GBK or UTF-8 and is left out.
        {QByteArray("\xD5\xC5\xC8\xFD\r\n\xC0\xEE\xCB\xC4\r\n\xCD\xF5\xCE\xE5\r\n\0\xD5\xC5\xC8\xFD\r\n", 25), true,
         TextEncoding::Gbk, "张三\r\n李四\r\n王五\r\n张三\r\n"},
        {QByteArray("Anna Lee\r\nBob\0 Smith\r\nCarl Jones\r\nDora Wu\r\nEve Park\r\n", 53), true, TextEncoding::Utf8,
         "Anna Lee\r\nBob Smith\r\nCarl Jones\r\nDora Wu\r\nEve Park\r\n"},
        {"\xB3\xAF\xA4\x6A\xA4\xE5\r\n\xA4\xFD\xA4\x70\xA9\xFA\r\n", false, TextEncoding::Big5, "陳大文\r\n王小明\r\n"},
        {"\xAA\x4C\xA7\xD3\xAC\xC2,\xA4\x6B\r\n", false, TextEncoding::Big5, "林志玲,女\r\n"},
        {"\x8E\x52\x93\x63\x91\xBE\x98\x59\r\n\x8D\xB2\x93\xA1\x89\xD4\x8E\x71\r\n", false, TextEncoding::ShiftJis,
         "山田太郎\r\n佐藤花子\r\n"},
        {"M\xFCller\r\nJ\xFCrgen Gro\xDF\r\n", false, TextEncoding::Windows1252, "Müller\r\nJürgen Groß\r\n"},
        {"Caf\xE9", false, TextEncoding::Windows1252, "Café"}, // half a GBK pair at the end
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes.toHex(' ').toStdString());
        const roster::TextEncodings found = roster::encodingsOf(c.bytes);
        EXPECT_EQ(found.certain, c.certain);
        // An assertion that ends the test, because the next line takes the first element and must
        // not do so on an empty list.
        ASSERT_FALSE(found.encodings.isEmpty());
        EXPECT_EQ(found.encodings[0], c.likeliest);
        // A settled encoding stands alone. More than one entry beside certain would give the
        // teacher a choice that is not there.
        if (c.certain) {
            EXPECT_EQ(found.encodings.size(), 1);
        }
        // decodeText gets the whole bytes, mark included, and has to drop the mark itself: the six
        // bytes of the second case give the single character 张.
        EXPECT_EQ(roster::decodeText(c.bytes, c.likeliest), QString::fromUtf8(c.text));
    }
    // Each reading a sheet of its own, named after its encoding.
    QStringList encodings;
    // One Big5 line is enough to leave the encoding open. The sheets all bear the file's name, so
    // only the encoding tells them apart.
    for (const Sheet &sheet : roster::readRoster(QByteArray("\xB3\xAF\xA4\x6A\xA4\xE5\r\n"), "名单.csv")) {
        EXPECT_EQ(sheet.name, "名单");
        encodings.append(sheet.encoding);
    }
    // value(0) gives an empty string for an empty list, so a reading without encodings fails here
    // instead of reaching past the end.
    EXPECT_EQ(encodings.value(0), "Big5（繁体中文）");
    // Only the first place and these two absences are fixed; other encodings that can read the
    // bytes may follow Big5 without breaking the test.
    EXPECT_FALSE(encodings.contains("Windows-1252（西欧语言）")) << "symbols, not letters";
    EXPECT_FALSE(encodings.contains("GBK（简体中文）")) << "mostly not GB 2312's characters";
    EXPECT_EQ(roster::readRoster(QByteArray("\xD5\xC5\xC8\xFD\r\n"), "名单.csv")[0].encoding, QString())
        << "plausible GBK";
}

// No separator is given, so it has to follow from the text alone. In "a;b;c,d" there are two
// semicolons and one comma, yet it counts as a tie, as both split the only line there is.
TEST(Roster, ChoosesTheSeparatorFromTheLines)
{
    const struct
    {
        QByteArray text;
        // Rows keep their own lengths. Empty cells and rows are cut at the ends only: "a,,,"
        // becomes one cell, while ",,a" keeps its two empty cells and the empty lines before "b"
        // stay as empty rows. Blanks inside a cell are kept too, as in " 张三"; trimming is left to
        // the step that takes the names.
        QList<QStringList> rows;
    } cases[] = {
        {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a\tb,c\nd", {{"a", "b,c"}, {"d"}}}, // a tie: the tab
        {"a;b;c,d\r", {{"a", "b", "c,d"}}}, // a tie: the semicolon
        {"\"a,b\",\"say \"\"hi\"\"\"\n\"x\ny\",z", {{"a,b", "say \"hi\""}, {"x\ny", "z"}}},
        {",,a\n\n\nb", {{"", "", "a"}, {}, {}, {"b"}}},
        {"a,,,\n,,\n", {{"a"}}}, // empty cells and rows at the ends
        // Names written surname first stay whole; one with a comma among
        // names without is no table of two columns.
        {"Smith, John\nLee, Anna Mary\nO'Brien, Sean\n", {{"Smith, John"}, {"Lee, Anna Mary"}, {"O'Brien, Sean"}}},
        {"张三\n李四\n王五, 转学\n赵六\n", {{"张三"}, {"李四"}, {"王五, 转学"}, {"赵六"}}},
        {"\"Smith, John\",男\nLee,女\n", {{"Smith, John", "男"}, {"Lee", "女"}}},
        {"1, 张三, 男\n2, 李四, 女\n", {{"1", " 张三", " 男"}, {"2", " 李四", " 女"}}},
        // A title with a comma over a table of tabs.
        {"三年级二班, 名单\n学号\t姓名\n1\t张三\n2\t李四\n",
         {{"三年级二班, 名单"}, {"学号", "姓名"}, {"1", "张三"}, {"2", "李四"}}},
        // Excel's line that names the separator.
        {"sep=;\r\n姓名;分数\r\n张三;1,5\r\n", {{"姓名", "分数"}, {"张三", "1,5"}}},
        {"SEP=,\n张三,李四", {{"张三", "李四"}}},
        {"sep=\t\na\tb", {{"a", "b"}}},
        // Semicolons with decimal commas in every line.
        {"张三;1,5\n李四;2,0\n", {{"张三", "1,5"}, {"李四", "2,0"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(roster::tableOfText(QString::fromUtf8(c.text), "t").rows, c.rows);
    }
}

TEST(Roster, PlacesXlsxCellsByTheirReferences)
{
    // Two shared strings, numbered from 0. The second is made of two runs that must be joined to
    // 张三, and its phonetic reading in rPh must not end up in the name.
    const QByteArray shared = "<si><t>姓名</t></si><si><r><t>张</t></r><r><t>三</t></r>"
                              "<rPh><t>ちょう</t></rPh></si>";
    // Row 1, row 3 and several cells are absent from the XML, so positions can only come from the
    // references. Each kind of cell is here once or more: shared string, number, inline string,
    // boolean and formula with its stored result.
    const QByteArray data = R"(<row r="2"><c r="B2" t="s"><v>0</v></c></row>)"
                            R"(<row r="4"><c r="A4"><v>1.0E+3</v></c><c r="D4" t="s"><v>1</v></c>)"
                            R"(<c r="E4" t="inlineStr"><is><t>李四</t></is></c><c r="F4" t="b"><v>1</v></c>)"
                            R"(<c r="G4"><v>0.5</v></c><c r="H4" t="str"><f>A1</f><v>x</v></c></row>)";
    // B2 puts 姓名 into the second row after one empty cell, and the missing rows 1 and 3 become
    // empty rows. In row 4, B4 and C4 are filled in as empty, 1.0E+3 is written out as 1000, the
    // boolean 1 reads TRUE, and H4 gives its stored value x rather than its formula A1.
    EXPECT_EQ(roster::readRoster(xlsxWithSheet(data, shared), "a.xlsx")[0].rows,
              (QList<QStringList>{{}, {"", "姓名"}, {}, {"1000", "", "", "张三", "李四", "TRUE", "0.5", "x"}}));
}

// Repeat counts come from the file and can be huge, so they must not be expanded blindly. Columns
// beyond kMaxColumns are cut without an error: one "a" and 100000 times "b" leave the "a" and
// kMaxColumns - 1 cells of "b". Too many filled rows are refused instead, as the test of bad files
// shows.
TEST(Roster, RepeatsOdsRowsAndCellsWithinLimits)
{
    const QByteArray cell = "<table:table-cell><text:p>a</text:p></table:table-cell>";
    const struct
    {
        QByteArray rows;
        QList<QStringList> expected;
    } cases[] = {
        {"<table:table-row><table:table-cell table:number-columns-repeated=\"2\"><text:p>x</text:p>"
         "</table:table-cell>" +
             cell + "</table:table-row>",
         {{"x", "x", "a"}}},
        {"<table:table-row table:number-rows-repeated=\"2\">" + cell + "</table:table-row>", {{"a"}, {"a"}}},
        {"<table:table-row><table:table-cell><text:p>a<text:s text:c=\"3\"/>b<text:span>c</text:span></text:p>"
         "<text:p>d</text:p><office:annotation><text:p>note</text:p></office:annotation></table:table-cell>"
         "</table:table-row>",
         {{"a   bc\nd"}}},
        // A formatted column to the sheet's end: a million empty rows and
        // cells, not one of them kept.
        {"<table:table-row>" + cell +
             "<table:table-cell table:number-columns-repeated=\"16383\"/></table:table-row>"
             "<table:table-row table:number-rows-repeated=\"1048575\">"
             "<table:table-cell table:number-columns-repeated=\"16384\"/></table:table-row>",
         {{"a"}}},
        {"<table:table-row>" + cell +
             "<table:table-cell table:number-columns-repeated=\"100000\">"
             "<text:p>b</text:p></table:table-cell></table:table-row>",
         {QStringList{"a"} + QStringList(roster::kMaxColumns - 1, "b")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rows.toStdString());
        QElapsedTimer timer;
        // Guards against expanding empty repeats: 1048575 rows of 16384 cells would be about 17
        // billion cells. The time also includes building the file.
        timer.start();
        const Workbook workbook =
            roster::readRoster(odsWithTables("<table:table table:name=\"一班\">" + c.rows + "</table:table>"), "a.ods");
        EXPECT_EQ(workbook[0].name, "一班");
        EXPECT_EQ(workbook[0].rows, c.expected);
        EXPECT_LT(timer.elapsed(), 2000);
    }
}

// A heading counts when it names the pupils themselves. Blanks, also inside the word, an asterisk,
// a colon and a note such as (必填) do not matter, nor does the case of Latin letters. Headings for
// parents or the class teacher, for half a name, or cells that already hold a name after the
// colon, as in 姓名：张三, must be turned down.
TEST(Roster, RecognisesNameHeadings)
{
    const struct
    {
        const char *heading;
        bool names;
    } cases[] = {
        {"姓名", true},
        {" 姓 名 ", true},
        {"姓\u3000名", true},
        {"学生姓名", true},
        {"姓名：", true},
        {"姓名:", true},
        {"姓名(必填)", true},
        {"姓名（必填）：", true},
        {"*姓名", true},
        {"学生", true},
        {"名字", true},
        {"中文姓名", true},
        {"Name", true},
        {"name", true},
        {"Student Name", true},
        {"Full name:", true},
        {"NAME (required)", true},
        {"家长姓名", false},
        {"姓名（家长）", false},
        {"班主任姓名", false},
        {"学号", false},
        {"性别", false},
        {"名单", false},
        {"三年级二班学生名单", false},
        {"姓名：张三", false},
        {"First name", false},
        {"Last Name", false},
        {"Parent name", false},
        {"", false},
    };
    for (const auto &[heading, names] : cases)
        EXPECT_EQ(roster::isNameHeading(QString::fromUtf8(heading)), names) << heading;
}

TEST(Roster, FindsTheNameColumn)
{
    // The row of three cells about the class teacher looks a little like headings, and the empty
    // rows count in the numbering, so the headings are row 6 and the names start in row 7.
    const QList<QStringList> titleBlock = {
        {"某某市第一小学"},
        {"三年级二班 学生名单"},
        {},
        {"班主任：王老师", "", "人数：3"},
        {"2024 学年"},
        {},
        {"序号", "姓 名", "性别"},
        {"1", "甲", "男"},
        {"2", "乙", "女"},
        {"3", "丙", "男"},
    };
    const struct
    {
        QList<QStringList> rows;
        qsizetype headerRow;
        // Always set, also when no column looks like names: a sheet of numbers gives 0, and so
        // does an empty sheet, where columnCount is 0 and 0 is no valid column. Callers need to
        // look at columnCount first.
        qsizetype column;
        // True when the heading itself names the pupils. With 称呼 as the heading, row 1 is still
        // found to be the headings, but the column was chosen by its content, so this is false.
        bool headed;
        // One for each column of the sheet: the trimmed heading with the column's letter in
        // brackets, or the letter alone when there is no row of headings.
        QStringList captions;
    } cases[] = {
        {kClassRows, 0, 2, true, {"学号（A 列）", "性别（B 列）", "姓名（C 列）"}},
        {{{"三年级二班"}, {"序号", " 名字 "}, {"1", "甲"}}, 1, 1, true, {"序号（A 列）", "名字（B 列）"}},
        {{{"No.", "NAME"}, {"1", "Ann"}}, 0, 1, true, {"No.（A 列）", "NAME（B 列）"}},
        {titleBlock, 6, 1, true, {"序号（A 列）", "姓 名（B 列）", "性别（C 列）"}},
        // The heading that names the pupils, not the first text column.
        {{{"性别", "学生姓名", "家长姓名"}, {"男", "甲", "丁"}},
         0,
         1,
         true,
         {"性别（A 列）", "学生姓名（B 列）", "家长姓名（C 列）"}},
        {{{"性别", "Student Name"}, {"男", "Ann"}}, 0, 1, true, {"性别（A 列）", "Student Name（B 列）"}},
        // No heading: the column of names by its content, not 男/女,
        // numbers, dates or student numbers; headings over numbers left out.
        {{{"1", "甲", "男"}, {"2", "乙", "女"}, {"3", "丙", ""}}, -1, 1, false, {"A 列", "B 列", "C 列"}},
        {{{"男", "2012-03-04", "S2024001", "张三"},
          {"女", "2012-05-06", "S2024002", "李四"},
          {"男", "", "S2024003", "王五"}},
         -1,
         3,
         false,
         {"A 列", "B 列", "C 列", "D 列"}},
        {{{"三年级二班"}, {"学号", "性别", "称呼"}, {"1", "男", "甲"}, {"2", "女", "乙"}, {"3", "男", "丙"}},
         1,
         2,
         false,
         {"学号（A 列）", "性别（B 列）", "称呼（C 列）"}},
        {{{"班级", "称呼"}, {"三年级二班", "甲"}, {"三年级二班", "乙"}}, -1, 1, false, {"A 列", "B 列"}},
        {{{"1"}, {"2"}}, -1, 0, false, {"A 列"}},
        {{}, -1, 0, false, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.captions.join(' ').toStdString());
        const Sheet sheet{"s", c.rows};
        const roster::NameColumn found = roster::findNameColumn(sheet);
        EXPECT_EQ(found.headerRow, c.headerRow);
        EXPECT_EQ(found.column, c.column);
        EXPECT_EQ(found.headed, c.headed);
        // None of these sheets repeats its list side by side, not even the one with 学生姓名 beside
        // 家长姓名, so there must be a single column to take.
        EXPECT_TRUE(found.blocks.isEmpty());
        QStringList captions;
        for (qsizetype column = 0; column < found.columnCount; ++column)
            captions.append(roster::columnCaption(sheet, found, column));
        EXPECT_EQ(captions, c.captions);
    }
    // The names below the row of headings, the title above left out.
    EXPECT_EQ(roster::namesInColumn(Sheet{"s", titleBlock}, 1, 6).names, (QStringList{"甲", "乙", "丙"}));
}

TEST(Roster, FindsTheNameColumnUnderTheHeadingsTheTeacherChooses)
{
    const Sheet sheet{"s", {{"三年级二班"}, {"学号", "性别", "称呼"}, {"1", "男", "甲"}, {"2", "女", "乙"}}};
    const struct
    {
        // Row 0 is the title, which has no cell in column C, so the caption falls back to the
        // letter. Row 3 is the last: with nothing below it to judge by, the column falls back to
        // 0, and the caption shows that row's first cell, "2", as the heading.
        qsizetype headerRow;
        qsizetype column;
        QString caption;
    } cases[] = {
        {-1, 2, "C 列"}, {1, 2, "称呼（C 列）"}, {0, 2, "C 列"}, {7, 0, "2（A 列）"}, // past the last row: the last
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.headerRow);
        const roster::NameColumn found = roster::findNameColumn(sheet, c.headerRow);
        // The sheet has four rows, so 7 becomes 3. The minimum leaves -1 alone, which here is the
        // choice of having no headings.
        EXPECT_EQ(found.headerRow, std::min<qsizetype>(c.headerRow, 3));
        EXPECT_EQ(found.column, c.column);
        EXPECT_EQ(roster::columnCaption(sheet, found, found.column), c.caption);
    }
    const Sheet headed{"s", {{"三年级二班"}, {"学号", "姓名"}, {"1", "甲"}}};
    // A row chosen by hand is still checked for a name heading, so 姓名 is found in it and headed is
    // true.
    EXPECT_TRUE(roster::findNameColumn(headed, 1).headed);
    EXPECT_EQ(roster::findNameColumn(headed, 1).column, 1);
}

// A roster printed as blocks side by side: every block's names, down the
// first block, then down the next.
TEST(Roster, TakesTheNamesOfBlocksSideBySide)
{
    // The last row has four cells, so the third block ends one row earlier than the others. Taking
    // its names must cope with a row that does not reach column 5.
    const Sheet sheet{"s",
                      {{"三年级二班"},
                       {"学号", "姓名", "学号", "姓名", "学号", "姓名"},
                       {"1", "甲", "3", "丙", "5", "戊"},
                       {"2", "乙", "4", "丁"}}};
    const roster::NameColumn found = roster::findNameColumn(sheet);
    EXPECT_EQ(found.headerRow, 1);
    // column still points to the first block, so code that looks at column alone gets a usable
    // column, though only part of the names.
    EXPECT_EQ(found.column, 1);
    EXPECT_EQ(found.blocks, (QList<qsizetype>{1, 3, 5}));
    EXPECT_EQ(roster::blocksCaption(found), "全部姓名列：B 列、D 列、F 列（先左后右）");
    EXPECT_EQ(roster::namesInColumns(sheet, found.blocks, found.headerRow).names,
              (QStringList{"甲", "乙", "丙", "丁", "戊"}));
    // Two columns with names are not always two blocks. Here the second column holds the parents,
    // and below it the same pupils' English names; taking both columns would put people on the
    // list who do not belong there, or pupils twice.
    EXPECT_TRUE(roster::findNameColumn(Sheet{"s", {{"学生姓名", "家长姓名"}, {"甲", "丁"}}}).blocks.isEmpty());
    EXPECT_TRUE(roster::findNameColumn(Sheet{"s", {{"中文姓名", "英文姓名"}, {"甲", "A"}}}).blocks.isEmpty());
}

TEST(Roster, TakesTrimmedNamesAndMarksDuplicates)
{
    // Names are trimmed before they are compared, so "  张三 " and "张三" are duplicates; the two
    // blanks inside 李  四 stay. Rows without a third cell add no name, and duplicates stay in the
    // list, in the order of the sheet.
    const roster::ImportedNames fromClass = roster::namesInColumn(Sheet{"二班", kClassRows}, 2, 0);
    EXPECT_EQ(fromClass.names, (QStringList{"张三", "李  四", "张三", "Anna Lee", "王五"}));
    EXPECT_EQ(fromClass.duplicates, QStringList{"张三"});

    // The ideographic space and the tab are trimmed like ordinary blanks, and a cell of blanks
    // alone is skipped. Each of the two line-end characters inside a cell becomes a blank, hence
    // two between 乙 and 丙. 255 characters are just allowed.
    const Sheet blanks{"s", {{"\u3000甲\t"}, {" "}, {"乙\r\n丙"}, {"甲"}, {"甲"}, {QString(255, u'名')}}};
    const roster::ImportedNames fromBlanks = roster::namesInColumn(blanks, 0, -1);
    EXPECT_EQ(fromBlanks.names, (QStringList{"甲", "乙  丙", "甲", "甲", QString(255, u'名')}));
    // 甲 comes three times but is reported once.
    EXPECT_EQ(fromBlanks.duplicates, QStringList{"甲"});

    // One character over the limit. The message counts rows from 1, so index 2 is reported as row
    // 3.
    const Sheet tooLong{"s", {{"甲"}, {"乙"}, {QString(256, u'名')}}};
    EXPECT_EQ(errorOf([&] { roster::namesInColumn(tooLong, 0, -1); }), "第 3 行的姓名超过 255 个字符，不像是姓名");
}

// Builds just enough to be taken for a compound file: 8 bytes of signature and 504 zeros make a
// header of 512 bytes, and the content follows. Nothing else of the format is there, so the reader
// has to tell the kinds apart by the stream name in the content.
QByteArray compoundFile(const QByteArray &content)
{
    return QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0') + content;
}

// Gives the characters' bytes as they lie in memory, in the machine's byte order, two for each
// unit and without the closing zero: "Workbook" has 8 units and becomes 16 bytes.
QByteArray utf16(const char16_t *text)
{
    return QByteArray(reinterpret_cast<const char *>(text), qsizetype(std::char_traits<char16_t>::length(text) * 2));
}

// The content counts more than the extension: plain text called .xlsx is no spreadsheet, and a
// compound file is either a workbook with a password or an old .xls, depending on the name inside
// it.
TEST(Roster, RefusesBadFilesNamingTheFileAndTheReason)
{
    const QByteArray xlsx = rosterFile("class.xlsx");
    QByteArray corrupted = xlsx;
    // Changes 1000 bytes, as XOR with a value other than 0 never leaves a byte the same. The first
    // 200 bytes stay, and the file must have at least 1200. The copy in xlsx is not touched, which
    // the halved file below relies on.
    for (qsizetype i = 200; i < 1200; ++i)
        corrupted[i] = char(corrupted[i] ^ 0x5A);
    const QString notSpreadsheet =
        QStringLiteral("它不是 Excel（.xlsx）、LibreOffice（.ods）表格，也不是 CSV 或文本文件");
    const QString encrypted = QStringLiteral("文件设有密码。请先在电子表格程序里取消密码、另存一份，再导入");
    const QString damaged = QStringLiteral("文件已损坏，无法读出");
    const QString empty = QStringLiteral("表格是空的，没有可导入的内容");
    const QString unknownEncoding = QStringLiteral("文件的编码无法识别。请另存为 UTF-8 或 Unicode 文本再导入");
    // 1048576 rows are far beyond the limit of 200000, but they hold nothing, so the file must be
    // called empty and not too long.
    const QByteArray emptyTable = "<table:table table:name=\"空\"><table:table-row table:number-rows-repeated="
                                  "\"1048576\"><table:table-cell table:number-columns-repeated=\"1024\"/>"
                                  "</table:table-row></table:table>";
    const struct
    {
        const char *file;
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"名单.xlsx", "just some text", notSpreadsheet},
        {"名单.docx", zipArchive({{"word/document.xml", "<w/>"}}), notSpreadsheet},
        {"名单.xlsx", compoundFile(utf16(u"EncryptionInfo")), encrypted},
        {"名单.xls", compoundFile(utf16(u"Workbook")), "它是旧版 Excel 文件（.xls）。请在 Excel 里另存为 .xlsx 再导入"},
        {"名单.ods",
         zipArchive({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                     {"content.xml", "\x8B\x11\xF0"},
                     {"META-INF/manifest.xml",
                      "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\">"
                      "<manifest:file-entry manifest:full-path=\"content.xml\"><manifest:encryption-data/>"
                      "</manifest:file-entry></manifest:manifest>"}}),
         encrypted},
        {"名单.xlsx", zipArchive({{"[Content_Types].xml", "<Types/>"}, {"xl/workbook.xml", "<workbook/>"}}, "secret"),
         encrypted}, // members encrypted in the zip itself
        {"名单.xlsx", xlsx.left(xlsx.size() / 2), damaged},
        {"名单.xlsx", corrupted, damaged},
        {"名单.xlsx", xlsxWithSheet("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>7</v></c></row>"), damaged},
        {"名单.xlsx", xlsxWithSheet("<row><c><v>1</row>"), damaged},
        {"名单.xlsx", zipArchive({{"[Content_Types].xml", "<Types/>"}}), damaged}, // no workbook
        {"名单.xlsx", xlsxWithSheet(""), empty},
        {"名单.ods", odsWithTables(emptyTable), empty},
        {"名单.csv", "", empty},
        {"名单.csv", ",,\r\n \r\n", empty},
        {"名单.csv", "\xFF\xFF\xFF", unknownEncoding},
        {"名单.csv", "\xEF\xBB\xBF\xFF\xFE", unknownEncoding},
        {"名单.txt", QByteArray("\xFF\xFE\x00\xD8", 4), // half a surrogate pair
         unknownEncoding},
        {"名单.csv", QByteArray("a\0\0b", 4), unknownEncoding},
        {"名单.csv", QByteArray("a\n").repeated(roster::kMaxRows + 1), "工作表“名单”超过 200000 行"},
        {"名单.ods",
         odsWithTables("<table:table table:name=\"一班\"><table:table-row table:number-rows-repeated=\"1048576\">"
                       "<table:table-cell><text:p>a</text:p></table:table-cell></table:table-row></table:table>"),
         "工作表“一班”超过 200000 行"},
        {"名单.xlsx", xlsxWithSheet("<row r=\"1048576\"><c r=\"A1048576\"><v>1</v></c></row>"),
         "工作表“名单”超过 200000 行"},
        {"名单.xlsx", xlsxWithSheet(QByteArray(roster::ZipArchive::kMaxUnpackedBytes + 1, ' ')),
         "文件解压后超过 256 MB，不像是一份名单"}, // a zip bomb
    };
    for (const auto &c : cases) {
        // Only the first 40 bytes go into the trace, since one case alone is a text of about 400
        // KB.
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.file, c.bytes.left(40).toHex(' ')).toStdString());
        // The whole message is compared, so each reason must appear behind the file's name and
        // exactly once.
        EXPECT_EQ(errorOf([&] { roster::readRoster(c.bytes, c.file); }),
                  QStringLiteral("无法导入“%1”：%2").arg(QString::fromUtf8(c.file), c.reason));
    }
}

// The folder is new and the file is never written, so opening fails. The message gives the full
// path with the platform's own separators, unlike the bare names above. Only its beginning is
// compared, because the text in the bracket is not fixed here.
TEST(Roster, RefusesAFileThatDoesNotOpen)
{
    TempDir dir;
    const QString error = errorOf([&] { roster::readRosterFile(dir.file("无.xlsx")); });
    EXPECT_TRUE(error.startsWith(
        QStringLiteral("无法导入“%1”：文件打不开（").arg(QDir::toNativeSeparators(dir.file("无.xlsx")))))
        << error.toStdString();
}

} // namespace
