// 今日缺席 through the window: the dialog and its search, the count in the
// menu, calls and picks without the pupils marked, the marks' day, and the
// marks through a restart and an edit of the list.
#include "core/pinyin.h"
#include "dialogs/absence_dialog.h"
#include "support/find_widget.h"
#include "support/main_window_fixture.h"
#include "support/modal_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class AbsencesTest : public MainWindowTest
{
protected:
    // In list order, so that what is called is known.
    MainWindow &startClass()
    {
        start("[set]\r\nshunxu=1\r\n", "张三\r\n李四\r\n王五\r\n");
        showWithList();
        return *window;
    }
    static QListWidgetItem *item(const QListWidget &names, const QString &name)
    {
        const QList<QListWidgetItem *> found = names.findItems(name, Qt::MatchExactly);
        return found.size() == 1 ? found.first() : nullptr;
    }
    static AbsenceDialog &openDialog() { return *qobject_cast<AbsenceDialog *>(QApplication::activeModalWidget()); }
    // Ticks exactly these names in the dialog and confirms.
    void markAbsent(const QStringList &absent)
    {
        ASSERT_TRUE(whileDialogOpen(*Drive::action(*window, "absences"), [&] {
            auto &names = findWidget<QListWidget>(openDialog(), "names");
            for (int i = 0; i < names.count(); ++i)
                names.item(i)->setCheckState(absent.contains(names.item(i)->text()) ? Qt::Checked : Qt::Unchecked);
            findWidget<QPushButton>(openDialog(), "ok").click();
        }));
    }
    QString menuText()
    {
        emit Drive::menu(*window)->aboutToShow();
        return Drive::action(*window, "absences")->text();
    }
    // Moves the clock to a minute past the next midnight.
    void passMidnight()
    {
        const QDateTime now = clock.now();
        clock.advance(static_cast<int>(now.msecsTo(QDateTime(now.date().addDays(1), QTime(0, 1)))));
    }
};

} // namespace

// Marked in the dialog, the names are counted in the menu and left out of
// calls; they hold across a restart the same day and end at midnight.
TEST_F(AbsencesTest, MarksHoldForTheDay)
{
    startClass();
    EXPECT_EQ(menuText(), "今日缺席…");
    markAbsent({"李四"});
    EXPECT_EQ(menuText(), "今日缺席（1 人）…");
    EXPECT_EQ(call(3), (QStringList{"张三", "王五", "张三"}));

    window.reset();
    startClass();
    EXPECT_EQ(menuText(), "今日缺席（1 人）…");
    EXPECT_EQ(call(2), (QStringList{"张三", "王五"}));

    // 李四 waits first in the next round.
    passMidnight();
    EXPECT_EQ(menuText(), "今日缺席…");
    EXPECT_EQ(call(3), (QStringList{"李四", "张三", "王五"}));
}

// Marks of an earlier day are no marks at the next day's first start.
TEST_F(AbsencesTest, TheNextDaysStartForgetsTheMarks)
{
    startClass();
    markAbsent({"张三", "王五"});
    EXPECT_EQ(call(2), (QStringList{"李四", "李四"}));
    window.reset();
    passMidnight();
    startClass();
    EXPECT_EQ(menuText(), "今日缺席…");
    EXPECT_EQ(call(3), (QStringList{"张三", "李四", "王五"}));
}

// The dialog lists each pupil with today's marks; the search narrows the
// list, Enter ticks the one name left; 全部到齐 unticks all; 取消 changes
// nothing.
TEST_F(AbsencesTest, TheDialogSearchesAndTicks)
{
    start("[set]\r\nshunxu=1\r\n", "张三\r\n李四\r\n王五\r\n赵六\r\n王小五\r\n");
    markAbsent({"李四"});
    ASSERT_TRUE(whileDialogOpen(*Drive::action(*window, "absences"), [&] {
        AbsenceDialog &dialog = openDialog();
        auto &names = findWidget<QListWidget>(dialog, "names");
        auto &search = findWidget<QLineEdit>(dialog, "search");
        ASSERT_EQ(names.count(), 5);
        EXPECT_EQ(item(names, "李四")->checkState(), Qt::Checked);
        EXPECT_EQ(findWidget<QLabel>(dialog, "count").text(), "缺席 1 人");

        search.insert("五"); // typed (keyClicks takes ASCII only)
        EXPECT_TRUE(item(names, "张三")->isHidden());
        EXPECT_FALSE(item(names, "王五")->isHidden());
        EXPECT_FALSE(item(names, "王小五")->isHidden());
        QTest::keyClick(&search, Qt::Key_Return); // two names found, neither wholly: nothing ticked
        EXPECT_EQ(dialog.absent(), (std::vector<bool>{false, true, false, false, false}));
        EXPECT_TRUE(dialog.isVisible());

        search.clear();
        search.insert("小五");
        QTest::keyClick(&search, Qt::Key_Return);
        EXPECT_EQ(dialog.absent(), (std::vector<bool>{false, true, false, false, true}));
        EXPECT_TRUE(search.text().isEmpty());
        EXPECT_FALSE(item(names, "张三")->isHidden());
        EXPECT_EQ(findWidget<QLabel>(dialog, "count").text(), "缺席 2 人");

        findWidget<QPushButton>(dialog, "allPresent").click();
        EXPECT_EQ(dialog.absent(), std::vector<bool>(5));
        EXPECT_EQ(findWidget<QLabel>(dialog, "count").text(), "全部到齐");
        findWidget<QPushButton>(dialog, "cancel").click();
    }));
    EXPECT_EQ(menuText(), "今日缺席（1 人）…");
}

// Nobody left to call: the call and the pick say why; a pick with one name
// present says to call instead.
TEST_F(AbsencesTest, NobodyPresentIsTold)
{
    startClass();
    markAbsent({"张三", "王五"});
    window->pickSeveral();
    ASSERT_EQ(recorded.messages->plain.size(), 1);
    EXPECT_EQ(recorded.messages->plain[0], "今天只有一人到场，请用“点名”。");

    markAbsent({"张三", "李四", "王五"});
    EXPECT_EQ(menuText(), "今日缺席（3 人）…");
    window->callName();
    window->pickAgain();
    ASSERT_EQ(recorded.messages->plain.size(), 3);
    EXPECT_EQ(recorded.messages->plain[1],
              "“默认班级”的名字今天都记为缺席，没有可以点的名字。\n请在窗口上点右键，选择“今日缺席…”修改。");
    EXPECT_EQ(recorded.messages->plain[2], recorded.messages->plain[1]);
    EXPECT_EQ(Drive::nameText(*window), "ready");
}

// A folder that refuses the marks: the error box says so, and the marks
// hold for this run.
TEST_F(AbsencesTest, ARefusedSaveIsToldAndTheMarksHold)
{
    QDir(dir.path()).mkpath(QStringLiteral("absent.json"));
    startClass();
    markAbsent({"张三"});
    ASSERT_EQ(recorded.messages->errors.size(), 1);
    EXPECT_TRUE(recorded.messages->errors[0].startsWith("Unable to write to"))
        << recorded.messages->errors[0].toStdString();
    EXPECT_EQ(menuText(), "今日缺席（1 人）…");
    EXPECT_EQ(call(2), (QStringList{"李四", "王五"}));
}

namespace {

// The dialog's rows as shown, and those ticked, read with the dialog open
// and left unchanged.
struct DialogRows
{
    QStringList shown;
    QStringList ticked;
};

DialogRows rowsOf(const MainWindow &window)
{
    DialogRows rows;
    whileDialogOpen(*Drive::action(window, "absences"), [&] {
        const auto &names = findWidget<QListWidget>(*QApplication::activeModalWidget(), "names");
        for (int i = 0; i < names.count(); ++i) {
            rows.shown.append(names.item(i)->text());
            if (names.item(i)->checkState() == Qt::Checked)
                rows.ticked.append(names.item(i)->text());
        }
    });
    return rows;
}

} // namespace

// Each line is a pupil: a name on three lines is three rows, told apart by
// their lines, each marked on its own; the calls leave out just those, and
// the dialog, the menu and a restart agree.
TEST_F(AbsencesTest, ANameOnSeveralLinesIsSeveralPupils)
{
    start("[set]\r\nshunxu=1\r\n", "A\r\n王伟\r\nB\r\n王伟\r\nC\r\n王伟\r\n");
    EXPECT_EQ(rowsOf(*window).shown,
              (QStringList{"A", "王伟（第 2 行）", "B", "王伟（第 4 行）", "C", "王伟（第 6 行）"}));
    ASSERT_TRUE(whileDialogOpen(*Drive::action(*window, "absences"), [&] {
        auto &names = findWidget<QListWidget>(openDialog(), "names");
        item(names, "王伟（第 2 行）")->setCheckState(Qt::Checked);
        item(names, "王伟（第 6 行）")->setCheckState(Qt::Checked);
        EXPECT_EQ(findWidget<QLabel>(openDialog(), "count").text(), "缺席 2 人");
        findWidget<QPushButton>(openDialog(), "ok").click();
    }));
    EXPECT_EQ(menuText(), "今日缺席（2 人）…");
    EXPECT_EQ(call(6), (QStringList{"A", "B", "王伟", "C", "A", "B"}));

    window.reset();
    start();
    showWithList();
    EXPECT_EQ(menuText(), "今日缺席（2 人）…");
    EXPECT_EQ(rowsOf(*window).ticked, (QStringList{"王伟（第 2 行）", "王伟（第 6 行）"}));
}

// Names that differ only in spaces at their ends look alike: they are told
// apart by their lines too. A blank line is no pupil.
TEST_F(AbsencesTest, NamesThatLookAlikeShowTheirLines)
{
    start("[set]\r\nshunxu=1\r\n", "王伟\r\n\r\n王伟 \r\n李四\r\n");
    EXPECT_EQ(rowsOf(*window).shown, (QStringList{"王伟（第 1 行）", "王伟 （第 3 行）", "李四"}));
}

// Edited in the list editor, the marks stay with their pupils: a line of
// the same name added before them, another line removed, a marked line
// moved. They are kept so for a restart.
TEST_F(AbsencesTest, TheMarksFollowTheirLinesThroughAnEdit)
{
    start("[set]\r\nshunxu=1\r\n", "A\r\n王伟\r\nB\r\n王伟\r\nC\r\n王伟\r\n");
    markAbsent({"王伟（第 2 行）", "王伟（第 6 行）", "C"});
    ASSERT_TRUE(whileDialogOpen(*Drive::action(*window, "nameList"), [&] {
        QWidget &editor = *QApplication::activeModalWidget();
        findWidget<QPlainTextEdit>(editor, "list").setPlainText(QStringLiteral("王伟\nA\n王伟\n王伟\n王伟\nC\n"));
        findWidget<QPushButton>(editor, "save").click();
    }));
    const QStringList ticked{"王伟（第 3 行）", "王伟（第 5 行）", "C"};
    EXPECT_EQ(rowsOf(*window).ticked, ticked);
    EXPECT_EQ(menuText(), "今日缺席（3 人）…");
    EXPECT_EQ(call(3), (QStringList{"王伟", "A", "王伟"}));

    window.reset();
    start();
    EXPECT_EQ(rowsOf(*window).ticked, ticked);
}

// Marks kept before the lines of a name were told apart hold for every line
// of the name; marked anew, they are kept line by line.
TEST_F(AbsencesTest, MarksKeptByNameAloneStillRead)
{
    const QByteArray today = clock.now().date().toString(Qt::ISODate).toUtf8();
    dir.write("absent.json", "{\"day\": \"" + today + "\", \"classes\": {\"默认班级\": [\"王伟\", \"李四\"]}}");
    start("[set]\r\nshunxu=1\r\n", "王伟\r\n李四\r\n王伟\r\n张三\r\n");
    showWithList();
    EXPECT_EQ(menuText(), "今日缺席（3 人）…");
    EXPECT_EQ(call(2), (QStringList{"张三", "张三"}));
    EXPECT_EQ(rowsOf(*window).ticked, (QStringList{"王伟（第 1 行）", "李四", "王伟（第 3 行）"}));

    markAbsent({"王伟（第 3 行）"});
    const QByteArray stored = dir.read("absent.json");
    EXPECT_TRUE(stored.contains("\"occurrence\": 2")) << stored.toStdString();
    window.reset();
    start();
    showWithList();
    EXPECT_EQ(menuText(), "今日缺席（1 人）…");
}

// In the search field Enter ticks the name typed whole, also beside longer
// names holding it, and names typed by their pinyin or its initials; where
// more than one is meant, the list takes the focus at the first of them.
TEST_F(AbsencesTest, EnterTicksTheNameTypedWholeOrInPinyin)
{
    struct Case
    {
        const char *typed;
        QStringList ticked; // nothing: the list takes the focus at `current`
        const char *current;
        bool byPinyin;
    };
    const Case cases[] = {
        {"王伟", {"王伟"}, nullptr, false},
        {"伟华", {"王伟华"}, nullptr, false},
        {"ANNA", {"Anna"}, nullptr, false},
        {"王", {}, "王伟", false},
        {"zhangsan", {"张三"}, nullptr, true},
        {"zhang s", {"张三"}, nullptr, true},
        {"Zhang San", {"张三"}, nullptr, true},
        {"wangw", {"王伟"}, nullptr, true},
        {"zsf", {"张山峰"}, nullptr, true},
        {"zxx", {"曾小贤"}, nullptr, true}, // a family name read as one
        {"zs", {}, "张三", true}, // 张三 and 赵四
        {"xiao", {}, "曾小贤", true}, // part of two names, the whole of none
    };
    start("[set]\r\nshunxu=1\r\n", "王伟\r\n王伟华\r\n张三\r\n赵四\r\n张山峰\r\n曾小贤\r\n小红\r\nAnna\r\n");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.byPinyin && !pinyin::available())
            continue; // a build without pinyin finds names by their text alone
        ASSERT_TRUE(whileDialogOpen(*Drive::action(*window, "absences"), [&] {
            AbsenceDialog &dialog = openDialog();
            auto &names = findWidget<QListWidget>(dialog, "names");
            auto &search = findWidget<QLineEdit>(dialog, "search");
            search.setFocus();
            search.insert(QString::fromUtf8(c.typed));
            QTest::keyClick(&search, Qt::Key_Return);
            QStringList ticked;
            for (int i = 0; i < names.count(); ++i) {
                if (names.item(i)->checkState() == Qt::Checked)
                    ticked.append(names.item(i)->text());
            }
            EXPECT_EQ(ticked, c.ticked);
            if (c.current) {
                EXPECT_EQ(dialog.focusWidget(), &names);
                ASSERT_TRUE(names.currentItem());
                EXPECT_EQ(names.currentItem()->text(), c.current);
                EXPECT_EQ(search.text(), QString::fromUtf8(c.typed));
            } else {
                EXPECT_TRUE(search.text().isEmpty());
            }
        }));
    }
}

// Down in the search field moves into the list at the first name shown,
// where Space ticks it; Up from there goes back.
TEST_F(AbsencesTest, DownMovesIntoTheList)
{
    start("[set]\r\nshunxu=1\r\n", "李四\r\n张三\r\n张山\r\n");
    ASSERT_TRUE(whileDialogOpen(*Drive::action(*window, "absences"), [&] {
        AbsenceDialog &dialog = openDialog();
        auto &names = findWidget<QListWidget>(dialog, "names");
        auto &search = findWidget<QLineEdit>(dialog, "search");
        search.setFocus();
        search.insert("张");
        QTest::keyClick(&search, Qt::Key_Down);
        EXPECT_EQ(dialog.focusWidget(), &names);
        ASSERT_TRUE(names.currentItem());
        EXPECT_EQ(names.currentItem()->text(), "张三");
        QTest::keyClick(&names, Qt::Key_Down);
        QTest::keyClick(&names, Qt::Key_Space);
        EXPECT_EQ(dialog.absent(), (std::vector<bool>{false, false, true}));

        // Up from the first name shown goes back to the search, its text
        // selected for the next name.
        QTest::keyClick(&names, Qt::Key_Up);
        EXPECT_EQ(dialog.focusWidget(), &names);
        QTest::keyClick(&names, Qt::Key_Up);
        EXPECT_EQ(dialog.focusWidget(), &search);
        EXPECT_EQ(search.selectedText(), "张");
        findWidget<QPushButton>(dialog, "ok").click();
    }));
    EXPECT_EQ(menuText(), "今日缺席（1 人）…");
}
