// The workbook readers on files as openpyxl, LibreOffice and gnumeric save
// them (tests/data/roster/make-workbook.py and README.md), and on the parts
// of Excel's files that other producers write differently.
#include "core/app_error.h"
#include "roster/left_out.h"
#include "roster/number_format.h"
#include "roster/roster_file.h"
#include "roster/zip_archive.h"
#include "support/error_of.h"
#include "support/roster_files.h"
#include "support/zip_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using roster::Sheet;
using roster::Workbook;

// One class saved by different producers has to give the same rows. Empty cells at the end of a
// row are dropped, which is why rows under the six headings have five cells or fewer, while an
// empty cell in the middle, such as the missing name of 004, keeps its place.
TEST(Workbook, ReadsTheClassAsEachProducerSavedIt)
{
    // The hidden row of 王五 left out, the formula errors too (#N/A in the
    // names, four in 备注), the numbers and dates as the sheet shows them,
    // and the zero-width space in 李四 gone.
    const QList<QStringList> classRows = {
        {"学号", "姓名", "性别", "出生日期", "成绩", "备注"}, {"001", "张三", "男", "2012-03-05", "87.5%"},
        {"002", "李四", "女", "2011/12/24", "1,234.50"},      {"004", "", "女", "2012-07-01", "88"},
        {"005", "赵六", "女", "2012-10-31", "92.25"},
    };
    const struct
    {
        const char *file;
        // Index 1 is 姓名 with its one #N/A and index 5 is 备注 with four errors. The list stays empty
        // when no error was found.
        QList<qsizetype> errors; // by column
        bool templateHidden; // gnumeric's .xlsx loses the hidden state of a sheet
    } cases[] = {
        {"class3-openpyxl.xlsx", {}, true}, // formulas without values: nothing to show
        {"class3-libreoffice.xlsx", {0, 1, 0, 0, 0, 4}, true},
        {"class3-libreoffice.ods", {0, 1, 0, 0, 0, 4}, true},
        {"class3-gnumeric.xlsx", {0, 1, 0, 0, 0, 4}, false},
        {"class3-gnumeric.ods", {0, 1, 0, 0, 0, 4}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const Workbook workbook = roster::readRoster(rosterFile(c.file), c.file);
        // Stops this test here on a wrong count, since both sheets are taken by index below.
        ASSERT_EQ(workbook.size(), 2);
        // The template, first in the file, comes last when it is hidden.
        const Sheet &theClass = workbook[c.templateHidden ? 0 : 1];
        const Sheet &theTemplate = workbook[c.templateHidden ? 1 : 0];
        EXPECT_EQ(theClass.name, "三班");
        EXPECT_FALSE(theClass.hidden);
        EXPECT_EQ(theClass.rows, classRows);
        EXPECT_EQ(theClass.hiddenRows, 1);
        EXPECT_EQ(theClass.errorsInColumn, c.errors);
        EXPECT_EQ(theTemplate.name, "模板");
        EXPECT_EQ(theTemplate.hidden, c.templateHidden);
        EXPECT_EQ(theTemplate.rows, (QList<QStringList>{{"学号", "姓名"}, {"001", "示例学生"}}));
    }
    const Workbook workbook = roster::readRoster(rosterFile("class3-libreoffice.xlsx"), "a.xlsx");
    const Sheet &libreOffice = workbook[0];
    // The column is counted from zero. Hidden rows belong to the whole sheet, so their sentence is
    // the same for columns 1 and 5, while the error count follows the column.
    EXPECT_EQ(roster::leftOutNote(libreOffice, 1),
              "表格里隐藏的 1 行没有导入。这一列的 1 个公式错误（如 #N/A）没有导入。");
    EXPECT_EQ(roster::leftOutNote(libreOffice, 5),
              "表格里隐藏的 1 行没有导入。这一列的 4 个公式错误（如 #N/A）没有导入。");
    // This sheet has no error list at all, so asking for column 0 also shows that a column missing
    // from the list counts as having no errors.
    EXPECT_EQ(roster::leftOutNote(Sheet{"s", {{"a"}}}, 0), "");
}

// Rows without content between filled ones stay as empty lists, so later rows keep their
// positions. Spaces around and inside names are kept too: tidying names is not the reader's task.
TEST(Workbook, ReadsFlatOpenDocumentAndTabSeparatedFiles)
{
    const QList<QStringList> classRows = {
        {"学号", "性别", "姓名"}, {"1", "男", "  张三 "}, {"2"}, {"3", "女", "李  四"}, {}, {}, {"4", "男", "张三"},
        {"5", "女", "Anna Lee"},  {"6", "男", "王五"},
    };
    // A flat file is known by its content, whatever its name.
    for (const char *name : {"class.fods", "class.xml"})
        EXPECT_EQ(roster::readRoster(rosterFile("class.fods"), name).last().rows, classRows) << name;
    // The same table as tab-separated UTF-16 text must give equal rows, including the two empty
    // ones.
    EXPECT_EQ(roster::readRoster(rosterFile("class-utf16.txt"), "二班.tsv")[0].rows, classRows);
}

TEST(Workbook, LeavesOutTheErrorsLibreOfficeMarks)
{
    // Both cells have the office type string, so the calcext type alone tells the error from a
    // real text. The displayed word is in the language of the program that saved the file and
    // cannot serve as a mark. The adjacent literals join into one string, the namespace address
    // included.
    const QByteArray table =
        R"(<table:table table:name="一班" xmlns:calcext="urn:org:documentfoundation:names:experimental:calc:xmlns:)"
        R"(calcext:1.0"><table:table-row><table:table-cell office:value-type="string" calcext:value-type="error">)"
        R"(<text:p>Fehler</text:p></table:table-cell><table:table-cell office:value-type="string" )"
        R"(calcext:value-type="string"><text:p>甲</text:p></table:table-cell></table:table-row></table:table>)";
    const Workbook workbook = roster::readRoster(odsWithTables(table), "a.ods");
    EXPECT_EQ(workbook[0].rows, (QList<QStringList>{{"", "甲"}}));
    // The table has two columns but the list has one entry: it reaches no further than the last
    // column with an error.
    EXPECT_EQ(workbook[0].errorsInColumn, QList<qsizetype>{1});
}

// The archive of an Excel file with one member under another name.
QByteArray renamed(const QByteArray &xlsx, const QString &member, const QString &newName)
{
    // Only members listed here reach the copy, so a part added to the test file has to be added
    // here as well. If the member to rename is not in the list, the copy keeps all the old names
    // and the test using it proves nothing.
    const QStringList members = {"_rels/.rels",
                                 "xl/workbook.xml",
                                 "xl/styles.xml",
                                 "xl/_rels/workbook.xml.rels",
                                 "xl/worksheets/sheet1.xml",
                                 "xl/worksheets/sheet2.xml",
                                 "xl/sharedStrings.xml",
                                 "[Content_Types].xml"};
    roster::ZipArchive archive(xlsx);
    QList<std::pair<QString, QByteArray>> copied;
    for (const QString &name : members)
        copied.append({name == member ? newName : name, archive.open(name)->readAll()});
    return zipArchive(copied);
}

// The contents are copied unchanged, so references inside the archive still use the old spelling
// and no longer match the member's name exactly. The second case changes the letter case of the
// folders as well.
TEST(Workbook, FindsPartsWhateverTheirLetterCase)
{
    const QByteArray xlsx = rosterFile("class.xlsx");
    for (const auto &[member, newName] : {std::pair{"xl/sharedStrings.xml", "xl/SharedStrings.xml"},
                                          std::pair{"xl/worksheets/sheet2.xml", "XL/Worksheets/Sheet2.xml"}}) {
        const Workbook workbook = roster::readRoster(renamed(xlsx, member, newName), "a.xlsx");
        // value(0) gives an empty list when no row was read, so a part that was not found shows as
        // a failed comparison instead of an index out of range.
        EXPECT_EQ(workbook.last().rows.value(0), (QStringList{"学号", "性别", "姓名"})) << newName;
    }
}

// An _xHHHH_ escape stands for one UTF-16 unit and is decoded once: in a_x005F_x0041_b the first
// escape gives the underscore, and the x0041_ after it stays text. _xZZ_ and _x12_ are left alone
// because they lack four hexadecimal digits. Formula results and inline strings are decoded in the
// same way as shared ones.
TEST(Workbook, ReadsCellsAsExcelWritesThem)
{
    // A shared cell's value is the position of its si element here, counted from zero: 0 is 姓名 and
    // 6 the Persian word. New entries belong at the end, or the numbers in the cells below shift.
    const QByteArray shared = "<si><t>姓名</t></si><si><t>ABC_x000D_ DEF</t></si><si><t>a_x005F_x0041_b</t></si>"
                              "<si><t>_x4E2D_文_xZZ_ _x12_</t></si><si><t>\u200B张\u200B三\u200E</t></si>"
                              "<si><t>\uFEFF李\u00AD四\u2060</t></si><si><t>می\u200Cخواهم</t></si>";
    const struct
    {
        // An error counts as one by its type e or by its text: #REF! stored as a plain string is
        // emptied too, and the 7 after both stays in the third column.
        QByteArray cells;
        QStringList row;
    } cases[] = {
        // Shared-string cells without a value are empty.
        {R"(<c r="A1" t="s"/><c r="B1" t="s"><v></v></c><c r="C1" t="s"><v>0</v></c>)", {"", "", "姓名"}},
        {R"(<c r="A1" t="s"><v>1</v></c><c r="B1" t="s"><v>2</v></c><c r="C1" t="s"><v>3</v></c>)",
         {"ABC\r DEF", "a_x0041_b", "中文_xZZ_ _x12_"}},
        {R"(<c r="A1" t="str"><f>A2</f><v>x_x000A_y</v></c><c r="B1" t="inlineStr"><is><t>_x0031_</t></is></c>)",
         {"x\ny", "1"}},
        // Invisible characters go; the joiner that shapes Persian stays.
        {R"(<c r="A1" t="s"><v>4</v></c><c r="B1" t="s"><v>5</v></c><c r="C1" t="s"><v>6</v></c>)",
         {"张三", "李四", "می\u200Cخواهم"}},
        {R"(<c r="A1" t="e"><f>1/0</f><v>#DIV/0!</v></c><c r="B1" t="str"><v>#REF!</v></c><c r="C1"><v>7</v></c>)",
         {"", "", "7"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cells.toStdString());
        const Workbook workbook =
            roster::readRoster(xlsxWithSheet("<row r=\"1\">" + c.cells + "</row>", shared), "a.xlsx");
        EXPECT_EQ(workbook[0].rows, QList<QStringList>{c.row});
    }
}

TEST(Workbook, ShowsNumbersAsTheirFormatsDo)
{
    const struct
    {
        // Dates count days and times are fractions of a day: 0.75 is 18:00, and 1.5 under [h] is
        // 36 hours instead of 12. The value 0.0000116 times 86400 seconds is about 1.002, shown as
        // 00:01.0.
        double value;
        // Literal characters inside the digits do not break up the number: 000-0000 fills from the
        // right, 4567 and then 123.
        const char *code;
        const char *shown;
    } cases[] = {
        {1, "000", "001"},
        {12345, "000", "12345"},
        {1, "General", "1"},
        {0.1 + 0.2, "General", "0.3"},
        {1e20, "General", "1E+20"},
        {-5, "0.00", "-5.00"},
        {-5, "0;(0)", "(5)"},
        {0, "0;-0;\"零\"", "零"},
        {0.875, "0.0%", "87.5%"},
        {1234.5, "#,##0.00", "1,234.50"},
        {1234567, "#,##0", "1,234,567"},
        {1234567, "#,##0,", "1,235"},
        {60, "\\S0000", "S0060"},
        {60, "\"No.\"000", "No.060"},
        {1234567, "000-0000", "123-4567"},
        {12, "0.###", "12."},
        {0.5, ".00", ".50"},
        {12345.678, "0.00E+00", "1.23E+04"},
        {0.5, "# ?/?", "0.5"}, // a fraction: General
        {40973, "yyyy-mm-dd", "2012-03-05"},
        {40973, "yyyy\\-mm\\-dd", "2012-03-05"},
        {40901, "yyyy/m/d", "2011/12/24"},
        {40973, "yyyy\"年\"m\"月\"d\"日\"", "2012年3月5日"},
        {40973, "d-mmm-yy", "5-Mar-12"},
        {40973, "[$-F800]dddd, mmmm dd, yyyy", "Monday, March 05, 2012"},
        {40973.5, "yyyy/m/d h:mm", "2012/3/5 12:00"},
        {0.75, "h:mm AM/PM", "6:00 PM"},
        {0.75, "上午/下午h\"时\"mm\"分\"", "下午6时00分"},
        {1.5, "[h]:mm", "36:00"},
        {0.0000116, "mm:ss.0", "00:01.0"},
        {60, "yyyy-mm-dd", "1900-02-29"}, // as Excel counts
        {61, "yyyy-mm-dd", "1900-03-01"},
        {1, "[Red]0.0;[Blue]-0.0", "1.0"},
        {1, "@", "1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(roster::shownNumber(c.value, QString::fromUtf8(c.code)), QString::fromUtf8(c.shown)) << c.code;
    // The third argument selects the 1904 date system, in which day 0 is the first of January
    // 1904.
    EXPECT_EQ(roster::shownNumber(0, u"yyyy-mm-dd", true), "1904-01-01");
    EXPECT_EQ(roster::builtInNumberFormat(14), "yyyy/m/d");
    // A number without a known built-in format falls back to General instead of failing.
    EXPECT_EQ(roster::builtInNumberFormat(200), "General");
}

TEST(Workbook, RefusesWithTheRealReason)
{
    // The relationship's target is what leads to the binary workbook part, so the archive needs
    // little else to be recognised.
    const QByteArray rels = R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
                            R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/)"
                            R"(relationships/officeDocument" Target="xl/workbook.bin"/></Relationships>)";
    const QByteArray xlsb =
        zipArchive({{"[Content_Types].xml", "<Types/>"}, {"_rels/.rels", rels}, {"xl/workbook.bin", "\x83\x01\x00"}});
    // The message has to name the file as it was passed in, give the format as the reason and tell
    // the user how to get a file that can be imported.
    EXPECT_EQ(errorOf([&] { roster::readRoster(xlsb, "名单.xlsb"); }),
              "无法导入“名单.xlsb”：它是二进制的 Excel 工作簿（.xlsb）。请在 Excel 里另存为 .xlsx 再导入");
}

} // namespace
