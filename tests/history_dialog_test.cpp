/*
 * Drives the real main window and the history dialog over files in a test folder, then checks what
 * the table, the chart, the messages and the files on disk hold. A test first puts history.txt in
 * place and starts the window through startWith; open then builds the dialog from that window's
 * context, so the window must exist first. Calls are made by triggering the window's own actions.
 * Message boxes are answered and collected in recorded.messages, so errors and questions can be
 * counted without anyone at the screen.
 */
#include "core/file_bounds.h"
#include "dialogs/call_chart.h"
#include "dialogs/history_dialog.h"
#include "history/call_tally.h"
#include "history/csv_text.h"
#include "support/find_widget.h"
#include "support/main_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

using Rows = QList<QStringList>;

// The order here is the list order, which the table and the chart keep until a heading is clicked.
// Row and bar indexes in the tests below rely on it: 0 is 张三, 1 李四, 2 王五, 3 赵六.
const QByteArray kNames = "张三\r\n李四\r\n王五\r\n赵六\r\n";
// 李四 most often, 赵六 most lately, 王五 never.
const QByteArray kHistory = "2026-12-01 09:00:00\t李四\n"
                            "2026-12-02 09:00:00\t张三\n"
                            "2026-12-03 09:00:00\t李四\n"
                            "2026-12-10 08:00:00\t张三\n"
                            "2026-12-01 07:00:00\t李四\n"
                            "2026-12-12 11:30:00\t赵六\n";
const QStringList kHeadings{"姓名", "次数", "最近点名"};

class HistoryDialogTest : public MainWindowTest
{
protected:
    // The window over the list and the history; the option on.
    MainWindow &startWith(const QByteArray &history, const QByteArray &names = kNames)
    {
        // A null QByteArray writes no file at all, which differs from an empty history. Tests that
        // need something unusual at history.txt, such as a folder or an oversized file, create it
        // beforehand and pass null so that it stays.
        if (!history.isNull())
            dir.write("history.txt", history);
        // savehistory=1 turns recording on, and shunxu=1 makes calls go down the list in order, so
        // the tests can tell which name comes next.
        return start("[set]\r\nsavehistory=1\r\nshunxu=1\r\n", names);
    }
    HistoryDialog &open()
    {
        dialog = std::make_unique<HistoryDialog>(window->historyDialogContext());
        dialog->show();
        return *dialog;
    }
    // The names of the table's rows, top to bottom.
    QStringList names() const
    {
        QStringList shown;
        const QTableWidget &table = findWidget<QTableWidget>(*dialog, "table");
        for (int i = 0; i < table.rowCount(); ++i)
            shown.append(table.item(i, HistoryDialog::NameColumn)->text());
        return shown;
    }
    void clickHeading(int column)
    {
        // A header is a scroll area, so the click has to go to its viewport, in viewport
        // coordinates: a few pixels in from the section's left edge and halfway down.
        QHeaderView *header = findWidget<QTableWidget>(*dialog, "table").horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
    }

    // As a member of the derived fixture it is destroyed before the base fixture's members, so the
    // dialog goes before the window whose context it was given.
    std::unique_ptr<HistoryDialog> dialog;
};

TEST_F(HistoryDialogTest, TheWindow)
{
    startWith(kHistory);
    HistoryDialog &d = open();
    EXPECT_EQ(d.windowTitle(), "点名记录");
    EXPECT_EQ(d.tableText().front(), kHeadings);
    QStringList periods;
    const QComboBox &period = findWidget<QComboBox>(d, "period");
    for (int i = 0; i < period.count(); ++i)
        periods.append(period.itemText(i));
    EXPECT_EQ(periods, (QStringList{"本周", "本月", "全部"}));
    EXPECT_EQ(period.currentText(), "全部");
    EXPECT_EQ(findWidget<QPushButton>(d, "export").text(), "导出");
    EXPECT_EQ(findWidget<QPushButton>(d, "clear").text(), "清空");
    EXPECT_EQ(findWidget<QPushButton>(d, "close").text(), "关闭");
    EXPECT_TRUE(recorded.messages->errors.isEmpty());
}

TEST_F(HistoryDialogTest, TheMenuItemOpensItWithTheCallsJustMade)
{
    MainWindow &w = startWith(QByteArray());
    // Five calls over four names wrap round to the first, which is why 张三 is expected with 2 and
    // the others with 1.
    for (int i = 0; i < 5; ++i) // in list order: 张三, 李四, 王五, 赵六, 张三
        Drive::action(w, "call")->trigger();
    ASSERT_EQ(Drive::nameText(w), "张三");

    Rows shown;
    // Queued before the action is triggered, because a modal dialog keeps trigger() from returning
    // until it closes. The lambda runs inside the dialog's event loop, copies the table and clicks
    // close. If no history dialog is active it leaves shown empty, and the size check after the
    // trigger fails.
    QTimer::singleShot(0, [&shown] {
        auto *opened = qobject_cast<HistoryDialog *>(QApplication::activeModalWidget());
        if (!opened)
            return;
        shown = opened->tableText();
        findWidget<QPushButton>(*opened, "close").click();
    });
    Drive::action(w, "history")->trigger();
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown[0], kHeadings);
    const QString now = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm");
    const QStringList counts{"2", "1", "1", "1"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i + 1][0], QString::fromUtf8(kNames).split("\r\n")[i]);
        EXPECT_EQ(shown[i + 1][1], counts[i]);
        // The first 13 characters are the date and the hour, as in "2026-12-10 08", so a minute
        // that turns between the call and this check does no harm.
        EXPECT_TRUE(shown[i + 1][2].startsWith(now.left(13))) << shown[i + 1][2].toStdString();
    }
}

TEST_F(HistoryDialogTest, NamesNeverCalledShowZeroAlsoWithNoHistory)
{
    // The blank line gives no row and the repeated 张三 gives only one, so two names remain.
    startWith(QByteArray(), "张三\r\n\r\n张三\r\n李四\r\n");
    HistoryDialog &d = open();
    EXPECT_EQ(d.tableText(), (Rows{kHeadings, {"张三", "0", ""}, {"李四", "0", ""}}));
    const CallChart &chart = findWidget<CallChart>(d, "chart");
    EXPECT_EQ(chart.bars(), (QList<CallChart::Bar>{{"张三", 0}, {"李四", 0}}));
    EXPECT_TRUE(chart.barRect(0).isEmpty());
}

// Clicking the headings in turn, and the order of the names after each.
struct SortCase
{
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    // Columns to click, in order. Repeating a column reverses its direction.
    QList<int> clicks;
    QStringList order;
};

class HistorySorting : public HistoryDialogTest, public ::testing::WithParamInterface<SortCase>
{
};

TEST_P(HistorySorting, ByEachColumnAndTheChartFollows)
{
    startWith(kHistory);
    HistoryDialog &d = open();
    for (const int column : GetParam().clicks)
        clickHeading(column);
    EXPECT_EQ(names(), GetParam().order);
    // The chart is read on its own rather than inferred from the table, so a sort that reached
    // only one of them would fail.
    QStringList charted;
    for (const CallChart::Bar &bar : findWidget<CallChart>(d, "chart").bars())
        charted.append(bar.name);
    EXPECT_EQ(charted, GetParam().order);
}

// The first click sorts counts and last calls downwards but names upwards. By count that is 李四 3,
// 张三 2, 赵六 1, 王五 0. By last call it is 赵六 on the 12th, 张三 on the 10th, 李四 on the 3rd, then 王五 with
// no time, which counts as earliest. Names go by pinyin: Li, Wang, Zhang, Zhao.
INSTANTIATE_TEST_SUITE_P(
    Cases, HistorySorting,
    ::testing::Values(SortCase{"ListOrderAtFirst", {}, {"张三", "李四", "王五", "赵六"}},
                      SortCase{"MostCalledFirst", {HistoryDialog::CountColumn}, {"李四", "张三", "赵六", "王五"}},
                      SortCase{"LeastCalledFirst",
                               {HistoryDialog::CountColumn, HistoryDialog::CountColumn},
                               {"王五", "赵六", "张三", "李四"}},
                      SortCase{"LatestFirst", {HistoryDialog::LastCallColumn}, {"赵六", "张三", "李四", "王五"}},
                      SortCase{"NeverCalledFirst",
                               {HistoryDialog::LastCallColumn, HistoryDialog::LastCallColumn},
                               {"王五", "李四", "张三", "赵六"}},
                      SortCase{"NamesByPinyin", {HistoryDialog::NameColumn}, {"李四", "王五", "张三", "赵六"}},
                      SortCase{"NamesByPinyinDown",
                               {HistoryDialog::NameColumn, HistoryDialog::NameColumn},
                               {"赵六", "张三", "王五", "李四"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(HistoryDialogTest, CountsAndLastCalls)
{
    startWith(kHistory);
    HistoryDialog &d = open();
    // The last call is the latest time, not the last line in the file: 李四's final line is from
    // 2026-12-01 07:00:00, yet 2026-12-03 09:00:00 is expected.
    EXPECT_EQ(d.tableText(), (Rows{kHeadings,
                                   {"张三", "2", "2026-12-10 08:00:00"},
                                   {"李四", "3", "2026-12-03 09:00:00"},
                                   {"王五", "0", ""},
                                   {"赵六", "1", "2026-12-12 11:30:00"}}));
}

TEST_F(HistoryDialogTest, BarsAreAsLongAsTheirCounts)
{
    startWith(kHistory);
    HistoryDialog &d = open();
    // Bar rectangles depend on the laid-out size, so the dialog gets a fixed size and the pending
    // events are processed before anything is measured.
    d.resize(900, 500);
    QApplication::processEvents();
    const CallChart &chart = findWidget<CallChart>(d, "chart");
    const int longest = chart.barRect(1).width(); // 李四, 3
    EXPECT_GT(longest, 100);
    // Bars scale with the highest count, 3, so 2 calls take two thirds of the longest bar and 1
    // call a third. The tolerance of one pixel covers rounding: with a longest bar of 301, the
    // division here gives 200 where the nearest pixel is 201.
    EXPECT_NEAR(chart.barRect(0).width(), longest * 2 / 3, 1);
    EXPECT_NEAR(chart.barRect(3).width(), longest / 3, 1);
    EXPECT_TRUE(chart.barRect(2).isEmpty());
    EXPECT_LE(chart.barRect(1).right(), chart.width());
    EXPECT_GT(chart.barRect(3).top(), chart.barRect(1).bottom()) << "a row each";
}

TEST_F(HistoryDialogTest, ALargeClassScrolls)
{
    QByteArray names;
    for (int i = 0; i < 200; ++i)
        names += "学生" + QByteArray::number(i) + "\r\n";
    startWith(QByteArray(), names);
    HistoryDialog &d = open();
    QApplication::processEvents();
    const CallChart &chart = findWidget<CallChart>(d, "chart");
    EXPECT_EQ(chart.bars().size(), 200);
    // A chart taller than the dialog shows that the 200 rows keep their height instead of being
    // squeezed into the visible area.
    EXPECT_GT(chart.height(), d.height());
}

TEST_F(HistoryDialogTest, PeriodFilter)
{
    // Long ago, and the calls made now.
    MainWindow &w = startWith("2020-01-06 09:00:00\t张三\n2020-01-07 09:00:00\t李四\n");
    // Adds a line with the present time, the only one that can fall within the current week or
    // month; the two from 2020 count only under 全部.
    Drive::action(w, "call")->trigger(); // 张三
    HistoryDialog &d = open();
    // Skips the heading row and collects the count column, so each check reads in list order.
    const auto counts = [&d] {
        QStringList shown;
        for (const QStringList &row : d.tableText().mid(1))
            shown.append(row[1]);
        return shown;
    };
    EXPECT_EQ(counts(), (QStringList{"2", "1", "0", "0"}));
    QComboBox &period = findWidget<QComboBox>(d, "period");
    period.setCurrentIndex(0); // 本周
    // The filter lowers counts but drops no names: 张三 goes from 2 to 1, and 李四 from 1 to 0 with
    // the row still there.
    EXPECT_EQ(counts(), (QStringList{"1", "0", "0", "0"}));
    period.setCurrentIndex(1); // 本月
    EXPECT_EQ(counts(), (QStringList{"1", "0", "0", "0"}));
    EXPECT_EQ(findWidget<CallChart>(d, "chart").bars().front(), (CallChart::Bar{"张三", 1}));
    period.setCurrentIndex(2); // 全部
    EXPECT_EQ(counts(), (QStringList{"2", "1", "0", "0"}));
}

TEST_F(HistoryDialogTest, ExportsTheTableAsShown)
{
    // A name beginning with an equals sign would be read as a formula by a spreadsheet, so the
    // export is expected to put an apostrophe before it.
    startWith(kHistory + "2026-12-13 08:00:00\t=cmd\n", kNames + "=cmd\r\n");
    HistoryDialog &d = open();
    // The export follows the order on screen, highest count first. 赵六 and =cmd both have 1 and
    // come out in list order.
    clickHeading(HistoryDialog::CountColumn);
    QString proposed;
    // Stands in for the file dialog: it receives the proposed path, and the path it returns is the
    // one written.
    d.chooseSavePath = [&](const QString &path, QWidget *) {
        proposed = path;
        return dir.file("导出.csv");
    };
    QPushButton &exportButton = findWidget<QPushButton>(d, "export");
    exportButton.click();
    EXPECT_TRUE(proposed.endsWith("/点名记录.csv")) << proposed.toStdString();
    // The file starts with the UTF-8 byte order mark, by which spreadsheet programs recognise the
    // encoding, and its lines end in CRLF.
    EXPECT_EQ(dir.read("导出.csv"), "\xEF\xBB\xBF"
                                    "姓名,次数,最近点名\r\n"
                                    "李四,3,2026-12-03 09:00:00\r\n"
                                    "张三,2,2026-12-10 08:00:00\r\n"
                                    "赵六,1,2026-12-12 11:30:00\r\n"
                                    "'=cmd,1,2026-12-13 08:00:00\r\n"
                                    "王五,0,\r\n");

    // An empty path means the user cancelled: no second file appears and no error is shown.
    d.chooseSavePath = [](const QString &, QWidget *) { return QString(); }; // cancelled
    exportButton.click();
    EXPECT_EQ(QDir(dir.path()).entryList({"*.csv"}), QStringList{"导出.csv"});
    EXPECT_TRUE(recorded.messages->errors.isEmpty());

    // The folder does not exist, so opening the file fails and exactly one error is expected.
    d.chooseSavePath = [this](const QString &, QWidget *) { return dir.file("no/such/folder.csv"); };
    exportButton.click();
    ASSERT_EQ(recorded.messages->errors.size(), 1);
    EXPECT_TRUE(recorded.messages->errors[0].startsWith("Unable to write to"));
}

TEST_F(HistoryDialogTest, ClearAsksFirst)
{
    startWith(kHistory);
    HistoryDialog &d = open();
    recorded.messages->answer = false;
    QPushButton &clearButton = findWidget<QPushButton>(d, "clear");
    clearButton.click();
    EXPECT_EQ(recorded.messages->questions, QStringList{"确定清空全部点名记录吗？清空后无法恢复。"});
    // With No as the default, a stray Enter does not erase the history.
    EXPECT_EQ(recorded.messages->questionDefaults.value(0), platform::Messages::DefaultAnswer::No);
    EXPECT_EQ(dir.read("history.txt"), kHistory);
    // Row 0 holds the headings, so row 2 is 李四, still with 3 calls after the refusal.
    EXPECT_EQ(d.tableText()[2][1], "3");

    recorded.messages->answer = true;
    clearButton.click();
    EXPECT_EQ(recorded.messages->questions.size(), 2);
    // Clearing empties the file but leaves it in place.
    EXPECT_TRUE(QFileInfo::exists(dir.file("history.txt")));
    EXPECT_EQ(dir.read("history.txt"), "");
    EXPECT_EQ(d.tableText(),
              (Rows{kHeadings, {"张三", "0", ""}, {"李四", "0", ""}, {"王五", "0", ""}, {"赵六", "0", ""}}));
    // The complete folder listing shows that clearing leaves no temporary file or copy of the old
    // history behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"data.bak", "history.txt", "set.ini"}));
}

TEST_F(HistoryDialogTest, AnUnreadableHistoryStillListsTheNames)
{
    // A folder under the history's name cannot be opened as a file, whatever rights the user
    // running the test has.
    ASSERT_TRUE(QDir(dir.path()).mkdir("history.txt"));
    startWith(QByteArray());
    HistoryDialog &d = open();
    ASSERT_EQ(recorded.messages->errors.size(), 1);
    EXPECT_TRUE(recorded.messages->errors[0].startsWith("Cannot open file"))
        << recorded.messages->errors[0].toStdString();
    EXPECT_EQ(d.tableText().size(), 5);
}

// A history far larger than any class calls is not read: the table lists
// the names, the teacher is told, calls are still recorded after it, and an
// undo says why its line stays.
TEST_F(HistoryDialogTest, AHistoryFarTooLargeIsToldAndKeptAndGrows)
{
    {
        QFile file(dir.file("history.txt")); // zeros, sparse: made at once
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Twice the limit, which is where the message's 512 MB against 256 MB comes from. The
        // block closes the file before the window starts.
        ASSERT_TRUE(file.resize(2 * bounds::kHistoryBytes));
    }
    MainWindow &w = startWith(QByteArray());
    HistoryDialog &d = open();
    ASSERT_EQ(recorded.messages->errors.size(), 1);
    EXPECT_TRUE(recorded.messages->errors[0].startsWith("点名记录太大，没有读取；新的点名照常记在它后面。"))
        << recorded.messages->errors[0].toStdString();
    EXPECT_TRUE(recorded.messages->errors[0].endsWith(QDir::toNativeSeparators(dir.file("history.txt")) +
                                                      " (512 MB，Rolvex 写的这种文件最多 256 MB)"));
    EXPECT_EQ(d.tableText().size(), 5) << "the names, each with 0";
    dialog.reset();

    EXPECT_EQ(call(1), QStringList{"张三"});
    EXPECT_GT(QFileInfo(dir.file("history.txt")).size(), 2 * bounds::kHistoryBytes) << "the call's line added";
    // Undo would have to rewrite the history, which is too large to be read. The second error
    // reports that the line stays, while the roll call itself still goes back to position 0.
    Drive::action(w, "undo")->trigger();
    ASSERT_EQ(recorded.messages->errors.size(), 2);
    EXPECT_TRUE(
        recorded.messages->errors[1].startsWith("点名记录无法改写，撤销的点名仍留在点名记录里。\n点名记录太大"));
    EXPECT_EQ(w.rollCall().position(), 0) << "the call is taken back all the same";
}

TEST_F(HistoryDialogTest, OffByDefaultNothingIsWritten)
{
    const QByteArray setIni = "[set]\r\nshunxu=1\r\n";
    MainWindow &w = start(setIni, kNames);
    EXPECT_FALSE(w.options().recordHistory);
    for (int i = 0; i < 3; ++i)
        Drive::action(w, "call")->trigger();
    EXPECT_EQ(Drive::nameText(w), "王五");
    EXPECT_FALSE(QFileInfo::exists(dir.file("history.txt")));
    // The settings file must be byte for byte the same: calling names with the option off does not
    // add the missing key.
    EXPECT_EQ(dir.read("set.ini"), setIni);
    // The table is there all the same, every name with 0.
    EXPECT_EQ(open().tableText().size(), 5);
}

TEST_F(HistoryDialogTest, TheFlashEndsBeforeTheCallIsRecorded)
{
    // canrun=1 makes names flash before one is settled on, so a call is not finished when
    // trigger() returns.
    MainWindow &w = start("[set]\r\nsavehistory=1\r\ncanrun=1\r\nshunxu=1\r\n", kNames);
    Drive::action(w, "call")->trigger();
    EXPECT_FALSE(QFileInfo::exists(dir.file("history.txt"))) << "flashing";
    // The ticks are delivered by hand, so the test reaches the end of the flash without waiting
    // for a timer.
    for (int i = 0; i < rollcall::RollCall::kFlashTicks; ++i)
        flashTick();
    EXPECT_EQ(Drive::nameText(w), "张三");
    EXPECT_TRUE(dir.read("history.txt").endsWith("\t张三\n"));
    // Reading the line back through tallyCalls checks that what the window writes is what the
    // tally can parse.
    EXPECT_EQ(history::tallyCalls(dir.read("history.txt")).value("张三").count, 1);
}

TEST_F(HistoryDialogTest, AHistoryThatCannotBeWrittenIsToldOnceAndTheCallsGoOn)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("history.txt"));
    MainWindow &w = startWith(QByteArray());
    for (const char *name : {"张三", "李四", "王五"}) {
        Drive::action(w, "call")->trigger();
        EXPECT_EQ(Drive::nameText(w), name);
    }
    // Three calls fail to be recorded but only the first is reported, and each name was still
    // shown.
    ASSERT_EQ(recorded.messages->errors.size(), 1);
    EXPECT_TRUE(recorded.messages->errors[0].startsWith("点名记录无法写入"));
    EXPECT_TRUE(recorded.messages->errors[0].contains(QDir::toNativeSeparators(dir.file("history.txt"))));
}

} // namespace
