// Files crafted to cost the import time and memory are refused at the
// reader's limits with a reason a teacher can act on, or read within them.
#include "roster/reading_scope.h"
#include "roster/roster_file.h"
#include "roster/roster_reading.h"
#include "roster/xml_text.h"
#include "support/crafted_rosters.h"
#include "support/error_of.h"
#include "support/roster_files.h"

#include <gtest/gtest.h>

namespace {

// Elements a sheet's XML nests a cell's text in: worksheet, sheetData, row,
// c, is, t.
constexpr qsizetype kCellDepth = 6;

TEST(RosterBounds, RefusesWhatNoClassListComesNear)
{
    const QString tooDeep = QStringLiteral("文件内部的层次嵌套超过 256 层，不像是电子表格程序保存的表格");
    const QString tooManyCells = QStringLiteral("表格里的单元格超过 1250000 个（各工作表合计），不像是一份名单");
    const struct
    {
        const char *what;
        const char *file;
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"elements never closed", "名单.xlsx", xlsxOfUnclosedElements(100000), tooDeep},
        {"a cell nested a hundred thousand deep", "名单.xlsx", xlsxOfOneDeepCell(100000), tooDeep},
        {"a cell nested one level too deep", "名单.xlsx", xlsxOfOneDeepCell(roster::kMaxXmlDepth - kCellDepth + 1),
         tooDeep},
        {"more sheets than a workbook needs", "名单.xlsx", xlsxOfSheetsOnOnePart(2000, 10),
         QStringLiteral("工作簿里的工作表超过 256 个，不像是一份名单")},
        {"a cell repeated 200,000 rows down and 256 across", "名单.ods", odsOfRepeatedCells(1, 200000, 256),
         tooManyCells},
        {"sheets each within the limit, together past it", "名单.ods", odsOfRepeatedCells(10, 100000, 4), tooManyCells},
        {"a CSV of many small cells", "名单.csv", csvOfCells(5000, 256), tooManyCells},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(errorOf([&] { roster::readRoster(c.bytes, c.file); }),
                  QStringLiteral("无法导入“%1”：%2").arg(QString::fromUtf8(c.file), c.reason));
    }
}

TEST(RosterBounds, ReadsUpToTheLimits)
{
    const roster::Workbook deep = roster::readRoster(xlsxOfOneDeepCell(roster::kMaxXmlDepth - kCellDepth), "a.xlsx");
    EXPECT_EQ(deep[0].rows, QList<QStringList>{{"x"}});
    EXPECT_EQ(roster::readRoster(xlsxOfSheetsOnOnePart(roster::kMaxSheets, 1), "a.xlsx").size(), roster::kMaxSheets);
    // 250,000 rows of four cells, five to count for each: the limit.
    const roster::Workbook repeated = roster::readRoster(odsOfRepeatedCells(5, 50000, 4), "a.ods");
    EXPECT_EQ(repeated.size(), 5);
    EXPECT_EQ(repeated[4].rows.size(), 50000);
}

// 2,000 rows of 17 columns of long text: read, and their column of names
// chosen from the first rows with the cells cut where no name reaches.
TEST(RosterBounds, ChoosesTheNameColumnFromASample)
{
    const roster::Workbook workbook = roster::readRoster(xlsxOfLongText(2000, 17, 32767), "a.xlsx");
    ASSERT_EQ(workbook[0].rows.size(), 2000);
    const roster::NameColumn found = roster::findNameColumnInSample(workbook[0]);
    EXPECT_EQ(found.columnCount, 17);
    EXPECT_EQ(found.headerRow, -1);

    // Past the sample, a sheet's rows do not change the choice; the
    // columns are counted to the end.
    roster::Sheet sheet{"s", {{"学号", "姓名"}}};
    for (qsizetype r = 1; r < roster::kNameSampleRows + 10; ++r)
        sheet.rows.append(r < roster::kNameSampleRows ? QStringList{"1", "甲"} : QStringList{"1", "2", "乙"});
    const roster::NameColumn sampled = roster::findNameColumnInSample(sheet);
    EXPECT_EQ(sampled.headerRow, 0);
    EXPECT_EQ(sampled.column, 1);
    EXPECT_EQ(sampled.columnCount, 3);
}

// A part is handed to the XML reader in pieces of 256 KB: a character whose
// bytes fall into two pieces, and an element split between them, read whole.
TEST(RosterBounds, ReadsAPartHandedOverInPieces)
{
    for (const qsizetype split : {-2, -1, 1, 2}) { // the bytes of <b> or of 张 on both sides
        SCOPED_TRACE(split);
        QByteArray xml = "<a>" + QByteArray(256 * 1024 - 6 - split, ' ') + "<b>张三</b><c x=\"1\"/>";
        xml += QByteArray(256 * 1024, ' ') + "</a>";
        roster::XmlPart part(xml);
        ASSERT_TRUE(part.next()); // a
        ASSERT_TRUE(part.next()); // b
        EXPECT_EQ(part.text(), "张三");
        ASSERT_TRUE(part.next());
        EXPECT_TRUE(part.is(QLatin1StringView("c")));
        EXPECT_EQ(part.attribute(QLatin1StringView("x")), QLatin1StringView("1"));
        part.skip();
        ASSERT_TRUE(part.next());
        EXPECT_TRUE(part.isEnd() && part.is(QLatin1StringView("a")));
        EXPECT_FALSE(part.next());
    }
}

TEST(RosterBounds, AReadingStopsOnceCancelledAndCountsItsRows)
{
    for (const auto &[file, bytes] :
         {std::pair{"a.xlsx", rosterFile("class.xlsx")}, std::pair{"a.ods", rosterFile("class.ods")},
          std::pair{"a.csv", rosterFile("class-utf8.csv")}}) {
        SCOPED_TRACE(file);
        roster::ReadingProgress progress;
        roster::readRoster(bytes, file, &progress);
        EXPECT_GE(progress.rowsRead, 7);
        progress.cancelled = true;
        EXPECT_THROW(roster::readRoster(bytes, file, &progress), roster::ReadingCancelled);
    }
}

} // namespace
