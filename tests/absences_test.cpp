// 今日缺席 through the window: the dialog, the count in the menu, calls and
// picks without the names marked, and the marks' day.
#include "dialogs/absence_dialog.h"
#include "support/find_widget.h"
#include "support/main_window_fixture.h"
#include "support/modal_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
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

// The dialog lists each name once with today's marks; the search narrows
// the list, Enter ticks the one name left; 全部到齐 unticks all; 取消
// changes nothing.
TEST_F(AbsencesTest, TheDialogSearchesAndTicks)
{
    start("[set]\r\nshunxu=1\r\n", "张三\r\n李四\r\n王五\r\n张三\r\n王小五\r\n");
    markAbsent({"李四"});
    ASSERT_TRUE(whileDialogOpen(*Drive::action(*window, "absences"), [&] {
        AbsenceDialog &dialog = openDialog();
        auto &names = findWidget<QListWidget>(dialog, "names");
        auto &search = findWidget<QLineEdit>(dialog, "search");
        ASSERT_EQ(names.count(), 4);
        EXPECT_EQ(item(names, "李四")->checkState(), Qt::Checked);
        EXPECT_EQ(findWidget<QLabel>(dialog, "count").text(), "缺席 1 人");

        search.insert("五"); // typed (keyClicks takes ASCII only)
        EXPECT_TRUE(item(names, "张三")->isHidden());
        EXPECT_FALSE(item(names, "王五")->isHidden());
        QTest::keyClick(&search, Qt::Key_Return); // two names found: nothing ticked
        EXPECT_EQ(dialog.absent(), QStringList{"李四"});
        EXPECT_TRUE(dialog.isVisible());

        search.clear();
        search.insert("小五");
        QTest::keyClick(&search, Qt::Key_Return);
        EXPECT_EQ(dialog.absent(), (QStringList{"李四", "王小五"}));
        EXPECT_TRUE(search.text().isEmpty());
        EXPECT_FALSE(item(names, "张三")->isHidden());
        EXPECT_EQ(findWidget<QLabel>(dialog, "count").text(), "缺席 2 人");

        findWidget<QPushButton>(dialog, "allPresent").click();
        EXPECT_TRUE(dialog.absent().isEmpty());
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
