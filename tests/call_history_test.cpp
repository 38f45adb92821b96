/*
 * Exercises the log of calls from the written line to the exported table. A call is stored as one
 * line of text: its time to the second, a tab and the name. The file tests append through
 * CallHistory or CallRecorder in a temporary folder, read the bytes back and often hand them to
 * tallyCalls, which yields a count and a latest time by name; callsOfNames then lays that tally
 * over a list of names. Times stay text in year-to-second order, so comparing the bytes compares
 * the moments. The period tests check where a week or month begins and which calls it takes in.
 */
#include "core/app_error.h"
#include "history/call_history.h"
#include "history/call_recorder.h"
#include "history/call_tally.h"
#include "history/csv_text.h"
#include "support/temp_dir.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using history::NameTally;
using Tallies = QHash<QByteArray, NameTally>;

// The text has to match the pattern exactly. Qt answers a mismatch with an invalid date-time and
// raises nothing, so a mistyped time would only show up later as an odd line in the file.
QDateTime at(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

class CallHistoryTest : public ::testing::Test
{
protected:
    // Has to stay above the history: members are initialised in the order of declaration, and the
    // initialiser of file already asks dir for a path. Destruction runs the other way, so the
    // folder outlives the object using it.
    TempDir dir;
    history::CallHistory file{dir.file("history.txt")};
};

TEST_F(CallHistoryTest, BesideTheSettingsFile)
{
    EXPECT_EQ(file.path(), QDir(dir.path()).filePath("history.txt"));
}

TEST_F(CallHistoryTest, AppendsLinesAndReadsThemBack)
{
    // A missing file reads as an empty history and does not throw, unlike a path that exists but
    // cannot be opened as a file.
    EXPECT_EQ(file.read(), "") << "no file yet";
    file.append(at("2026-12-14 08:05:09"), "张三");
    file.append(at("2026-12-15 10:00:00"), "O'Brien, Anna");
    file.append(at("2026-12-15 10:01:00"), "张三");
    EXPECT_EQ(file.read(), "2026-12-14 08:05:09\t张三\n"
                           "2026-12-15 10:00:00\tO'Brien, Anna\n"
                           "2026-12-15 10:01:00\t张三\n");
    // The two calls of 张三 fold into one entry with count 2 and the later time. The comma and the
    // apostrophe in the other name mean nothing to this format and come back as typed.
    EXPECT_EQ(history::tallyCalls(file.read()),
              (Tallies{{"张三", {2, "2026-12-15 10:01:00"}}, {"O'Brien, Anna", {1, "2026-12-15 10:00:00"}}}));
}

TEST_F(CallHistoryTest, AfterATornLineTheNextCallStartsANewLine)
{
    // The second line breaks off after "08:06:" and has no newline, as when a write was cut short.
    // The tally passes over it and counts the whole line alone.
    dir.write("history.txt", "2026-12-14 08:05:09\t张三\n2026-12-14 08:06:");
    EXPECT_EQ(history::tallyCalls(file.read()), (Tallies{{"张三", {1, "2026-12-14 08:05:09"}}}));
    file.append(at("2026-12-15 09:00:00"), "李四");
    // The append first ends the torn line with a newline, then writes its own. Without that the
    // file would hold "2026-12-14 08:06:2026-12-15 09:00:00" and 李四's call would be lost with the
    // torn one. The torn bytes are kept, and the tally skips them.
    EXPECT_EQ(file.read(), "2026-12-14 08:05:09\t张三\n2026-12-14 08:06:\n2026-12-15 09:00:00\t李四\n");
    EXPECT_EQ(history::tallyCalls(file.read()),
              (Tallies{{"张三", {1, "2026-12-14 08:05:09"}}, {"李四", {1, "2026-12-15 09:00:00"}}}));
}

// Each history holds one call of 张三 at 2026-12-15 10:00:00 among lines
// that are to be skipped, or the calls of the named case.
struct LinesCase
{
    // Becomes part of the test's name, so it must be unique among the cases and hold only ASCII
    // letters, digits and underscores, as GoogleTest demands.
    const char *name;
    QByteArray history;
    Tallies tallies;
};

// Needs no folder: the bytes of a case go straight to the tally.
class HistoryLines : public ::testing::TestWithParam<LinesCase>
{
};

TEST_P(HistoryLines, AreReadOrSkipped)
{
    EXPECT_EQ(history::tallyCalls(GetParam().history), GetParam().tallies);
}

const Tallies kOneCall{{"张三", {1, "2026-12-15 10:00:00"}}};

// A line counts only if a newline ends it: TornWhole has the full name 李四, but without the newline
// nothing tells it from the start of a longer name. The time must have the exact shape and also
// exist, so month 13 and hour 24 are skipped as well as 2026-1x-15. A carriage return before the
// newline is not part of the name. LatestNotLast counts 2 and keeps 2026-12-15, the greatest time,
// although 2026-12-01 stands on the later line.
INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryLines,
    ::testing::Values(
        LinesCase{"Empty", "", {}},
        LinesCase{"TornName", "2026-12-15 10:00:00\t张三\n2026-12-15 10:01:00\t李", kOneCall},
        LinesCase{"TornWhole", "2026-12-15 10:00:00\t张三\n2026-12-15 10:01:00\t李四", kOneCall},
        LinesCase{"NoTab", "2026-12-15 10:00:00 李四\n2026-12-15 10:00:00\t张三\n", kOneCall},
        LinesCase{"NoName", "2026-12-15 10:00:00\t\n2026-12-15 10:00:00\t张三\n", kOneCall},
        LinesCase{"BadDigits", "2026-1x-15 10:00:00\t李四\n2026-12-15 10:00:00\t张三\n", kOneCall},
        LinesCase{"NoSuchMonth", "2026-13-15 10:00:00\t李四\n2026-12-15 10:00:00\t张三\n", kOneCall},
        LinesCase{"NoSuchHour", "2026-12-15 24:00:00\t李四\n2026-12-15 10:00:00\t张三\n", kOneCall},
        LinesCase{"OtherSeparators", "2026/12/15 10.00.00\t李四\n2026-12-15 10:00:00\t张三\n", kOneCall},
        LinesCase{"ShortTime", "2026-12-15 10:00\t李四\n2026-12-15 10:00:00\t张三\n", kOneCall},
        LinesCase{"BlankLinesAndGarbage", "\n\n\x01\xff garbage\n2026-12-15 10:00:00\t张三\n\n", kOneCall},
        LinesCase{"CrLf", "2026-12-15 10:00:00\t张三\r\n", kOneCall},
        LinesCase{"TabInName", "2026-12-15 10:00:00\tA\tB\n", Tallies{{"A\tB", {1, "2026-12-15 10:00:00"}}}},
        LinesCase{"LatestNotLast", "2026-12-15 10:00:00\t张三\n2026-12-01 10:00:00\t张三\n",
                  Tallies{{"张三", {2, "2026-12-15 10:00:00"}}}}),
    [](const auto &info) { return std::string(info.param.name); });

// Only the first tab parts time from name. Were the line cut at the second tab too, the call would
// go to "A", which has to stay at 0 with no time.
TEST_F(CallHistoryTest, ANameWithATabReadsBackWhole)
{
    file.append(at("2026-12-15 10:00:00"), "A\tB");
    const QList<history::NameCalls> rows = history::callsOfNames({"A\tB", "A"}, history::tallyCalls(file.read()));
    EXPECT_EQ(rows, (QList<history::NameCalls>{{"A\tB", 1, "2026-12-15 10:00:00"}, {"A", 0, ""}}));
}

TEST(CallHistoryPeriod, StartsOnMondayAndOnTheFirst)
{
    // The expected starts are spelled like the times in the file, midnight included, so that they
    // can be compared with them directly. For Sunday 2026-12-20 the week still starts on the 14th;
    // a day later it starts on the 21st. Sunday 2026-03-01 reaches back six days into February,
    // while its month starts on the day itself.
    struct Case
    {
        QDate today;
        QByteArray week;
        QByteArray month;
    };
    // 2026-12-14 is a Monday; 2026-03-01 a Sunday; 2025-12-29 a Monday whose
    // week runs into the next year.
    for (const Case &c : {Case{{2026, 12, 14}, "2026-12-14 00:00:00", "2026-12-01 00:00:00"},
                          Case{{2026, 12, 20}, "2026-12-14 00:00:00", "2026-12-01 00:00:00"},
                          Case{{2026, 12, 21}, "2026-12-21 00:00:00", "2026-12-01 00:00:00"},
                          Case{{2026, 3, 1}, "2026-02-23 00:00:00", "2026-03-01 00:00:00"},
                          Case{{2026, 1, 2}, "2025-12-29 00:00:00", "2026-01-01 00:00:00"}}) {
        // The expectations of all days share the same lines, so the trace tells which day failed.
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(history::periodStart(history::Period::ThisWeek, c.today), c.week);
        EXPECT_EQ(history::periodStart(history::Period::ThisMonth, c.today), c.month);
        EXPECT_EQ(history::periodStart(history::Period::All, c.today), "");
    }
}

TEST(CallHistoryPeriod, CountsTheCallsFromItsFirstSecondOn)
{
    const QByteArray calls = "2026-11-30 23:59:59\t张三\n" // Monday before
                             "2026-12-06 23:59:59\t张三\n" // Sunday before
                             "2026-12-07 00:00:00\t张三\n" // this week's first second
                             "2026-12-09 12:00:00\t李四\n";
    // A Wednesday: its week starts on 2026-12-07 and its month on 2026-12-01. The start itself
    // belongs to the period, so the call at 2026-12-07 00:00:00 counts and the one a second
    // earlier does not. For 张三 that makes 1 call this week, 2 this month with the Sunday's, and 3
    // in all with the one of November 30. The latest time is the same each time, since only older
    // calls are added.
    const QDate today(2026, 12, 9);
    EXPECT_EQ(history::tallyCalls(calls, history::periodStart(history::Period::ThisWeek, today)),
              (Tallies{{"张三", {1, "2026-12-07 00:00:00"}}, {"李四", {1, "2026-12-09 12:00:00"}}}));
    EXPECT_EQ(history::tallyCalls(calls, history::periodStart(history::Period::ThisMonth, today)),
              (Tallies{{"张三", {2, "2026-12-07 00:00:00"}}, {"李四", {1, "2026-12-09 12:00:00"}}}));
    EXPECT_EQ(history::tallyCalls(calls, history::periodStart(history::Period::All, today)),
              (Tallies{{"张三", {3, "2026-12-07 00:00:00"}}, {"李四", {1, "2026-12-09 12:00:00"}}}));
}

// The list decides the rows, not the tally. Blank names are dropped, a repeated name gives one row
// at its first place, and a listed name without calls gets 0 and no time. "gone" has 5 calls but
// is not in the list, so it has no row.
TEST(CallHistoryRows, EveryDistinctNameOfTheListInItsOrder)
{
    const Tallies tallies{{"李四", {3, "2026-12-09 12:00:00"}}, {"gone", {5, "2026-12-01 08:00:00"}}};
    EXPECT_EQ(history::callsOfNames({"张三", "", "李四", "  ", "张三", "王五"}, tallies),
              (QList<history::NameCalls>{{"张三", 0, ""}, {"李四", 3, "2026-12-09 12:00:00"}, {"王五", 0, ""}}));
}

// A field is quoted when it holds a comma, a quote, a carriage return or a line feed, and quotes
// inside are doubled. A field that starts with =, +, -, @, a tab or a carriage return gets an
// apostrophe in front, because a spreadsheet may otherwise run it as a formula. A tab further
// inside needs neither.
TEST(CsvText, OpensInASpreadsheetAsShown)
{
    const QByteArray csv = history::csvText({{"姓名", "次数", "最近点名"},
                                             {"张三", "2", "2026-12-09 12:00:00"},
                                             {"O\"Neil, Jo", "0", ""},
                                             {"=1+2", "1", "2026-12-09 12:00:00"},
                                             {"+86", "0", ""},
                                             {"-x", "0", ""},
                                             {"@SUM(A1)", "0", ""},
                                             {"=A1,B1", "0", ""},
                                             {"\t=1+2", "0", ""},
                                             {"\r=1+2", "0", ""},
                                             {"王\t五", "0", ""},
                                             {"two\nlines", "0", ""}});
    // The byte-order mark lets a spreadsheet recognise UTF-8, without which the Chinese names
    // could come out garbled. The apostrophe goes in before the quoting, so =A1,B1 ends up as
    // "'=A1,B1" with the apostrophe inside the quotes.
    EXPECT_EQ(csv, "\xEF\xBB\xBF"
                   "姓名,次数,最近点名\r\n"
                   "张三,2,2026-12-09 12:00:00\r\n"
                   "\"O\"\"Neil, Jo\",0,\r\n"
                   "'=1+2,1,2026-12-09 12:00:00\r\n"
                   "'+86,0,\r\n"
                   "'-x,0,\r\n"
                   "'@SUM(A1),0,\r\n"
                   "\"'=A1,B1\",0,\r\n"
                   "'\t=1+2,0,\r\n"
                   "\"'\r=1+2\",0,\r\n"
                   "王\t五,0,\r\n"
                   "\"two\nlines\",0,\r\n");
}

// Clearing keeps an existing file and empties it; it does not delete it.
TEST_F(CallHistoryTest, ClearEmptiesTheFile)
{
    file.clear();
    EXPECT_FALSE(QFileInfo::exists(file.path())) << "nothing to clear makes no file";
    file.append(at("2026-12-15 10:00:00"), "张三");
    file.clear();
    EXPECT_TRUE(QFileInfo::exists(file.path()));
    EXPECT_EQ(file.read(), "");
}

// A call taken back takes out the lines it added: the last lines equal to
// them, never an earlier call's nor a torn last line.
TEST_F(CallHistoryTest, RemoveLastTakesOutTheLastEqualLines)
{
    // Lines are handed to removeLast without their newline, the form lineOf returns.
    const QByteArray zhang = "2026-12-15 10:00:00\t张三";
    const QByteArray li = "2026-12-15 10:00:05\t李四";
    // Each given line takes out one equal line, searched from the end. With 张三 given twice and the
    // file holding 张三, 张三, 李四, 张三, the fourth and the second line go, leaving 张三, 李四. A time one
    // second off makes a different line, and a line that is not found leaves the file as it was.
    const struct
    {
        const char *what;
        QByteArray before;
        QList<QByteArray> lines;
        QByteArray after;
    } cases[] = {
        {"the last of two equal lines", zhang + "\n" + li + "\n" + zhang + "\n", {zhang}, zhang + "\n" + li + "\n"},
        {"a line given twice",
         zhang + "\n" + zhang + "\n" + li + "\n" + zhang + "\n",
         {zhang, zhang},
         zhang + "\n" + li + "\n"},
        {"a pick's lines", li + "\n" + zhang + "\n" + li + "\n", {zhang, li}, li + "\n"},
        {"a torn last line stays", zhang + "\n" + li + "\n2026-12", {li}, zhang + "\n2026-12"},
        {"another time is another call", zhang + "\n", {"2026-12-15 10:00:01\t张三"}, zhang + "\n"},
        {"a line that is not there", li + "\n", {zhang}, li + "\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        dir.write("history.txt", c.before);
        file.removeLast(c.lines);
        EXPECT_EQ(file.read(), c.after);
    }
    // The removal has to succeed, or the last check would look at the file left by the final case.
    ASSERT_TRUE(QFile::remove(file.path()));
    file.removeLast({zhang});
    EXPECT_FALSE(QFileInfo::exists(file.path())) << "nothing to take out makes no file";
}

// removeLast compares whole lines, so a text from lineOf can take out a call only as long as
// append writes the same bytes.
TEST_F(CallHistoryTest, TheLineOfACallIsTheLineAppended)
{
    file.append(at("2026-12-15 10:00:00"), "张三");
    EXPECT_EQ(file.read(), history::CallHistory::lineOf(at("2026-12-15 10:00:00"), "张三") + '\n');
}

TEST_F(CallHistoryTest, AFileThatCannotBeWrittenOrRead)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("history.txt")); // refuses writes also to root
    // The messages show the path with the system's own separators, which are backslashes on
    // Windows, while file.path() uses slashes.
    const QString path = QDir::toNativeSeparators(file.path());
    try {
        file.append(at("2026-12-15 10:00:00"), "张三");
        // Reached only if nothing was thrown; without it a write that goes through unnoticed would
        // pass the test.
        ADD_FAILURE() << "no error";
    } catch (const AppError &error) {
        EXPECT_EQ(error.text(), "Unable to write to " + path);
    }
    try {
        file.read();
        ADD_FAILURE() << "no error";
    } catch (const AppError &error) {
        // Only the start is compared; what follows the path is left open.
        EXPECT_TRUE(error.text().startsWith("Cannot open file \"" + path + "\". ")) << error.text().toStdString();
    }
}

// The first failed write throws, and later failures stay silent until a write succeeds, which arms
// the message again. A directory in the file's place makes the writes fail, and removing it lets
// them through.
TEST_F(CallHistoryTest, TheRecorderTellsARefusalOnceUntilAWriteSucceeds)
{
    history::CallRecorder recorder(file.path());
    // Tells whether the recorder threw, and checks on the way that the message names the file.
    const auto refused = [&] {
        try {
            recorder.record(at("2026-12-15 10:00:00"), "张三");
        } catch (const AppError &error) {
            EXPECT_TRUE(error.text().contains(QDir::toNativeSeparators(file.path())));
            return true;
        }
        return false;
    };
    ASSERT_TRUE(QDir(dir.path()).mkdir("history.txt"));
    EXPECT_TRUE(refused());
    EXPECT_FALSE(refused()) << "told once";
    ASSERT_TRUE(QDir(dir.path()).rmdir("history.txt"));
    EXPECT_FALSE(refused());
    // One line only: the two calls refused earlier are not kept back and written later.
    EXPECT_EQ(file.read(), "2026-12-15 10:00:00\t张三\n");
    ASSERT_TRUE(QFile::remove(file.path()));
    ASSERT_TRUE(QDir(dir.path()).mkdir("history.txt"));
    EXPECT_TRUE(refused()) << "told again after a write that worked";
}

TEST_F(CallHistoryTest, TheRecorderLeavesBlankNamesOut)
{
    history::CallRecorder recorder(file.path());
    recorder.record(at("2026-12-15 10:00:00"), "");
    // White space alone counts as blank too. Nothing is written, so the file is not even created.
    recorder.record(at("2026-12-15 10:00:00"), " \t");
    EXPECT_FALSE(QFileInfo::exists(file.path()));
}

} // namespace
