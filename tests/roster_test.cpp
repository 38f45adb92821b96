#include "core/app_error.h"
#include "roster/name_column.h"
#include "roster/roster_file.h"
#include "roster/text_table.h"
#include "roster/zip_archive.h"
#include "support/error_text.h"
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

TEST(Roster, ReadsTheFilesLibreOfficeSaved)
{
    const struct
    {
        const char *file;
        QByteArray prefix; // put before the file's bytes
        QStringList sheets;
    } cases[] = {
        {"class.xlsx", {}, {"说明", "二班"}},   {"class.ods", {}, {"说明", "二班"}},
        {"class-gbk.csv", {}, {"class-gbk"}},   {"class-utf16.txt", {}, {"class-utf16"}}, // tabs between the cells
        {"class-utf8.csv", {}, {"class-utf8"}}, {"class-utf8.csv", "\xEF\xBB\xBF", {"class-utf8"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1%2").arg(c.file, c.prefix.isEmpty() ? "" : " with a byte-order mark").toStdString());
        const Workbook workbook = roster::readRoster(c.prefix + rosterFile(c.file), c.file);
        QStringList names;
        for (const Sheet &sheet : workbook)
            names.append(sheet.name);
        EXPECT_EQ(names, c.sheets);
        EXPECT_EQ(workbook.last().rows, kClassRows);
    }
    EXPECT_EQ(roster::readRoster(rosterFile("class.xlsx"), "class.xlsx")[0].rows,
              QList<QStringList>{{"三年级二班 名单"}});
}

TEST(Roster, ReadsAFileOnDisk)
{
    TempDir dir;
    dir.write("二班.ods", rosterFile("class.ods"));
    EXPECT_EQ(roster::readRosterFile(dir.file("二班.ods")).last().rows, kClassRows);
}

TEST(Roster, DecodesTextTables)
{
    const struct
    {
        QByteArray bytes;
        const char *text;
    } cases[] = {
        {"a,\xE5\xBC\xA0\xE4\xB8\x89", "a,张三"}, // UTF-8
        {"\xEF\xBB\xBF\xE5\xBC\xA0", "张"}, // UTF-8 after its mark
        {QByteArray("\xFF\xFE"
                    "a\0\x20\x5F",
                    6),
         "a张"}, // UTF-16 LE after its mark
        {QByteArray("\xFE\xFF\0a\x5F\x20", 6), "a张"}, // UTF-16 BE after its mark
        {QByteArray("a\0,\0\x20\x5F\n\0", 8), "a,张\n"}, // UTF-16 LE, no mark
        {QByteArray("\0a\0,\x5F\x20\0\n", 8), "a,张\n"}, // UTF-16 BE, no mark
        {"\xD5\xC5\xC8\xFD,\xC0\xEE\xCB\xC4", "张三,李四"}, // GBK
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes.toHex(' ').toStdString());
        EXPECT_EQ(roster::decodeTableText(c.bytes), QString::fromUtf8(c.text));
    }
}

TEST(Roster, SplitsTextTables)
{
    const struct
    {
        QByteArray text;
        QList<QStringList> rows;
    } cases[] = {
        {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a\tb,c\nd", {{"a", "b,c"}, {"d"}}}, // the first line's tab separates
        {"a;b;c,d\r", {{"a", "b", "c,d"}}},
        {"\"a,b\",\"say \"\"hi\"\"\"\n\"x\ny\",z", {{"a,b", "say \"hi\""}, {"x\ny", "z"}}},
        {",,a\n\n\nb", {{"", "", "a"}, {}, {}, {"b"}}},
        {"a,,,\n,,\n", {{"a"}}}, // empty cells and rows at the ends
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(roster::readTextTable(c.text, "t").rows, c.rows);
    }
}

TEST(Roster, PlacesXlsxCellsByTheirReferences)
{
    const QByteArray shared = "<si><t>姓名</t></si><si><r><t>张</t></r><r><t>三</t></r>"
                              "<rPh><t>ちょう</t></rPh></si>";
    const QByteArray data = R"(<row r="2"><c r="B2" t="s"><v>0</v></c></row>)"
                            R"(<row r="4"><c r="A4"><v>1.0E+3</v></c><c r="D4" t="s"><v>1</v></c>)"
                            R"(<c r="E4" t="inlineStr"><is><t>李四</t></is></c><c r="F4" t="b"><v>1</v></c>)"
                            R"(<c r="G4"><v>0.5</v></c><c r="H4" t="str"><f>A1</f><v>x</v></c></row>)";
    EXPECT_EQ(roster::readRoster(xlsxWithSheet(data, shared), "a.xlsx")[0].rows,
              (QList<QStringList>{{}, {"", "姓名"}, {}, {"1000", "", "", "张三", "李四", "TRUE", "0.5", "x"}}));
}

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
        timer.start();
        const Workbook workbook =
            roster::readRoster(odsWithTables("<table:table table:name=\"一班\">" + c.rows + "</table:table>"), "a.ods");
        EXPECT_EQ(workbook[0].name, "一班");
        EXPECT_EQ(workbook[0].rows, c.expected);
        EXPECT_LT(timer.elapsed(), 2000);
    }
}

TEST(Roster, FindsTheNameColumn)
{
    const struct
    {
        QList<QStringList> rows;
        qsizetype headerRow;
        qsizetype column;
        QStringList captions;
    } cases[] = {
        {kClassRows, 0, 2, {"学号（A 列）", "性别（B 列）", "姓名（C 列）"}},
        {{{"三年级二班"}, {"序号", " 名字 "}, {"1", "甲"}}, 1, 1, {"序号（A 列）", "名字（B 列）"}},
        {{{"No.", "NAME"}, {"1", "Ann"}}, 0, 1, {"No.（A 列）", "NAME（B 列）"}},
        {{{"1", "甲", "男"}, {"2", "乙", "女"}, {"3", "丙", ""}}, -1, 1, {"A 列", "B 列", "C 列"}},
        {{{"1"}, {"2"}}, -1, 0, {"A 列"}},
    };
    for (const auto &c : cases) {
        const Sheet sheet{"s", c.rows};
        const roster::NameColumn found = roster::findNameColumn(sheet);
        EXPECT_EQ(found.headerRow, c.headerRow) << c.captions.join(' ').toStdString();
        EXPECT_EQ(found.column, c.column) << c.captions.join(' ').toStdString();
        QStringList captions;
        for (qsizetype column = 0; column < found.columnCount; ++column)
            captions.append(roster::columnCaption(sheet, found, column));
        EXPECT_EQ(captions, c.captions);
    }
}

TEST(Roster, TakesTrimmedNamesAndMarksDuplicates)
{
    const roster::ImportedNames fromClass = roster::namesInColumn(Sheet{"二班", kClassRows}, 2, 0);
    EXPECT_EQ(fromClass.names, (QStringList{"张三", "李  四", "张三", "Anna Lee", "王五"}));
    EXPECT_EQ(fromClass.duplicates, QStringList{"张三"});

    const Sheet blanks{"s", {{"\u3000甲\t"}, {" "}, {"乙\r\n丙"}, {"甲"}, {"甲"}, {QString(255, u'名')}}};
    const roster::ImportedNames fromBlanks = roster::namesInColumn(blanks, 0, -1);
    EXPECT_EQ(fromBlanks.names, (QStringList{"甲", "乙  丙", "甲", "甲", QString(255, u'名')}));
    EXPECT_EQ(fromBlanks.duplicates, QStringList{"甲"});

    const Sheet tooLong{"s", {{"甲"}, {"乙"}, {QString(256, u'名')}}};
    EXPECT_EQ(errorOf([&] { roster::namesInColumn(tooLong, 0, -1); }), "第 3 行的姓名超过 255 个字符，不像是姓名");
}

QByteArray compoundFile(const QByteArray &content)
{
    return QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0') + content;
}

QByteArray utf16(const char16_t *text)
{
    return QByteArray(reinterpret_cast<const char *>(text), qsizetype(std::char_traits<char16_t>::length(text) * 2));
}

TEST(Roster, RefusesBadFilesNamingTheFileAndTheReason)
{
    const QByteArray xlsx = rosterFile("class.xlsx");
    QByteArray corrupted = xlsx;
    for (qsizetype i = 200; i < 1200; ++i)
        corrupted[i] = char(corrupted[i] ^ 0x5A);
    const QString notSpreadsheet =
        QStringLiteral("它不是 Excel（.xlsx）、LibreOffice（.ods）表格，也不是 CSV 或文本文件");
    const QString encrypted = QStringLiteral("文件设有密码。请先在电子表格程序里取消密码、另存一份，再导入");
    const QString damaged = QStringLiteral("文件已损坏，无法读出");
    const QString empty = QStringLiteral("表格是空的，没有可导入的内容");
    const QString unknownEncoding = QStringLiteral("文件的编码无法识别。请另存为 UTF-8 或 Unicode 文本再导入");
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
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.file, c.bytes.left(40).toHex(' ')).toStdString());
        EXPECT_EQ(errorOf([&] { roster::readRoster(c.bytes, c.file); }),
                  QStringLiteral("无法导入“%1”：%2").arg(QString::fromUtf8(c.file), c.reason));
    }
}

TEST(Roster, RefusesAFileThatDoesNotOpen)
{
    TempDir dir;
    const QString error = errorOf([&] { roster::readRosterFile(dir.file("无.xlsx")); });
    EXPECT_TRUE(error.startsWith(
        QStringLiteral("无法导入“%1”：文件打不开（").arg(QDir::toNativeSeparators(dir.file("无.xlsx")))))
        << error.toStdString();
}

} // namespace
