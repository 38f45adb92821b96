// With "下次打开时接着本轮点名" on, a round goes on across restarts of the
// program: no name comes twice before every name has come once.
#include "dialogs/name_list_editor.h"
#include "support/find_widget.h"
#include "support/main_window_fixture.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>

namespace {

const QByteArray kKeepRound = "[set]\r\nkeepround=1\r\n";

class RoundAcrossRestartsTest : public MainWindowTest
{
protected:
    // The end of a lesson: the program closes; the next one starts it again,
    // with the list as it is then.
    void restart(const QByteArray &dataBak)
    {
        window->close();
        window.reset();
        dir.write("data.bak", dataBak);
        start();
    }
};

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

} // namespace

TEST_F(RoundAcrossRestartsTest, UnchangedListGoesOnWithTheNamesNotYetCalled)
{
    const QByteArray list = "甲\n乙\n丙\n丁\n戊\n";
    start(kKeepRound, list);
    QStringList round = call(2);
    restart(list);
    round += call(3);
    EXPECT_EQ(sorted(round), (QStringList{"丁", "丙", "乙", "戊", "甲"}));
    EXPECT_EQ(sorted(call(5)), sorted(round)) << "then a whole new round";
}

// The list changed between two lessons: two names were called before, the
// rest of the round comes after the restart, each name of the new list once.
TEST_F(RoundAcrossRestartsTest, ChangedListsBetweenLessons)
{
    const QStringList five{"甲", "乙", "丙", "丁", "戊"};
    const struct
    {
        const char *what;
        QStringList before;
        // The list at the restart, from the list and the two names called.
        std::function<QStringList(QStringList list, const QStringList &called)> change;
    } cases[] = {
        {"a name not yet called removed", five,
         [](QStringList list, const QStringList &called) {
             list.removeOne(
                 *std::find_if(list.begin(), list.end(), [&](const QString &name) { return !called.contains(name); }));
             return list;
         }},
        {"a called name removed", five,
         [](QStringList list, const QStringList &called) {
             list.removeOne(called[0]);
             return list;
         }},
        {"a name added", five, [](QStringList list, const QStringList &) { return list << "己"; }},
        {"equal names", {"王伟", "李娜", "王伟", "张三"}, [](QStringList list, const QStringList &) { return list; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(dir.file("round.txt"));
        start(kKeepRound, (c.before.join('\n') + '\n').toUtf8());
        const QStringList calledBefore = call(2);
        const QStringList after = c.change(c.before, calledBefore);
        restart((after.join('\n') + '\n').toUtf8());

        QStringList stillOnList = calledBefore;
        for (const QString &name : calledBefore)
            if (!after.contains(name))
                stillOnList.removeOne(name);
        const QStringList rest = call(int(after.size() - stillOnList.size()));
        EXPECT_EQ(sorted(stillOnList + rest), sorted(after));
        window.reset();
    }
}

// The list saved in 名单设置 during a lesson: the round goes on in it as it
// would after a restart.
TEST_F(RoundAcrossRestartsTest, ListEditedDuringTheLessonKeepsTheRound)
{
    start(kKeepRound, "甲\n乙\n丙\n");
    const QStringList before = call(2);
    // Saved as the editor saves it.
    window->nameListEditorContext().session.saveList(QStringLiteral("甲\n乙\n丙\n丁\n"));
    EXPECT_EQ(sorted(before + call(2)), (QStringList{"丁", "丙", "乙", "甲"}));
}

TEST_F(RoundAcrossRestartsTest, ListOrderGoesOnAtTheNextName)
{
    const QByteArray list = "甲\n乙\n丙\n丁\n";
    start("[set]\r\nkeepround=1\r\nshunxu=1\r\n", list);
    EXPECT_EQ(call(2), (QStringList{"甲", "乙"}));
    restart(list);
    EXPECT_EQ(call(3), (QStringList{"丙", "丁", "甲"}));
}

// In list order the names not yet called come next, in list order, however
// the list changed between two lessons; the called ones wait for the next
// round.
TEST_F(RoundAcrossRestartsTest, ListOrderCallsTheNamesNotYetCalledInTheChangedList)
{
    const struct
    {
        const char *what;
        QByteArray after;
        QStringList next;
    } cases[] = {
        {"a name added after the last one called", "甲\n乙\n戊\n丙\n丁\n", {"戊", "丙", "丁", "甲"}},
        {"a called name moved down", "甲\n丙\n乙\n丁\n", {"丙", "丁", "甲", "丙"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(dir.file("round.txt"));
        start("[set]\r\nkeepround=1\r\nshunxu=1\r\n", "甲\n乙\n丙\n丁\n");
        EXPECT_EQ(call(2), (QStringList{"甲", "乙"}));
        restart(c.after);
        EXPECT_EQ(call(int(c.next.size())), c.next);
        window.reset();
    }
}

// A call taken back is taken back in the saved round too: after a restart
// its name is still to come in the round, also where it had ended the
// round. Nothing is left to take back after the restart.
TEST_F(RoundAcrossRestartsTest, ACallTakenBackStaysTakenBackAfterARestart)
{
    const QByteArray list = "甲\n乙\n丙\n丁\n戊\n";
    const QStringList all{"丁", "丙", "乙", "戊", "甲"};
    for (const int calls : {3, 5}) {
        SCOPED_TRACE(calls);
        QFile::remove(dir.file("round.txt"));
        start(kKeepRound, list);
        QStringList round = call(calls);
        Drive::action(*window, "undo")->trigger();
        round.removeLast();
        restart(list);
        EXPECT_FALSE(Drive::action(*window, "undo")->isEnabled());
        round += call(int(all.size() - round.size()));
        EXPECT_EQ(sorted(round), sorted(all));
        EXPECT_EQ(window->rollCall().position(), 0) << "the round ended with its last name";
        window.reset();
    }
}

// A list that cannot be read at a start keeps the saved round: once a list
// is saved in 名单设置, calling goes on where the round stood.
TEST_F(RoundAcrossRestartsTest, AListUnreadableAtStartKeepsTheRound)
{
    const QByteArray list = "甲\n乙\n丙\n丁\n";
    start(kKeepRound, list);
    const QStringList before = call(2);
    window->close();
    window.reset();
    ASSERT_TRUE(QFile::remove(dir.file("data.bak")));
    QDir(dir.path()).mkpath(QStringLiteral("data.bak"));
    start();
    ASSERT_NO_FATAL_FAILURE(showWithList());
    EXPECT_EQ(recorded.messages->errors.size(), 1) << "told";
    ASSERT_TRUE(QDir(dir.file("data.bak")).removeRecursively());
    {
        NameListEditor editor(window->nameListEditorContext());
        findWidget<QPlainTextEdit>(editor, "list").setPlainText(QString::fromUtf8(list));
        findWidget<QPushButton>(editor, "save").click();
    }
    EXPECT_EQ(window->rollCall().position(), 2);
    EXPECT_EQ(sorted(before + call(2)), (QStringList{"丁", "丙", "乙", "甲"}));
}

// A state file that is lost or damaged costs the round, nothing more: a new
// round, and no error box.
TEST_F(RoundAcrossRestartsTest, DamagedStateStartsANewRoundQuietly)
{
    const QByteArray list = "甲\n乙\n丙\n";
    start(kKeepRound, list);
    call(1);
    window->close();
    window.reset();
    dir.write("round.txt", QByteArray("\x00\x01garbage", 9));
    start();
    EXPECT_EQ(sorted(call(3)), (QStringList{"丙", "乙", "甲"}));
    EXPECT_TRUE(recorded.messages->errors.isEmpty());
}

// Off (the default), the program writes no round file and every start draws
// a new round, as it always has.
TEST_F(RoundAcrossRestartsTest, OffWritesNoState)
{
    start("[set]\r\n", "甲\n乙\n丙\n");
    call(2);
    window->close();
    EXPECT_FALSE(QFile::exists(dir.file("round.txt")) || QFile::exists(dir.file("round-position.txt")));
    EXPECT_EQ(dir.read("set.ini").contains("keepround"), false);
}
