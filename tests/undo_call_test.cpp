// 撤销点名 through the window: the last calls and picks taken back, the
// name area showing the call before, and the call history losing the lines
// of the calls taken back.
#include "support/file_size_limit.h"
#include "support/main_window_fixture.h"

#include <QAction>
#include <QFile>

namespace {

const QByteArray kNames = "甲\n乙\n丙\n丁\n";

class UndoCallTest : public MainWindowTest
{
protected:
    // Runs commands through the menu: "c" 点名, "p" 抽取多人 with the last
    // number (its hotkey's pick), "u" 撤销点名, after which the teacher reads
    // what was taken back until the call before shows again.
    void run(const QString &commands)
    {
        for (const QString &command : commands.split(u' ', Qt::SkipEmptyParts)) {
            if (command == u"c") {
                Drive::action(*window, "call")->trigger();
            } else if (command == u"p") {
                window->pickAgain();
            } else {
                Drive::action(*window, "undo")->trigger();
                clock.advance(TakenBackNotice::kShownMs);
            }
        }
    }
    bool undoEnabled() const { return Drive::action(*window, "undo")->isEnabled(); }
    // The names in the history file, in its order.
    QStringList historyNames() const
    {
        QStringList names;
        for (const QByteArray &line : dir.read("history.txt").split('\n'))
            if (!line.isEmpty())
                names.append(QString::fromUtf8(line.mid(line.indexOf('\t') + 1)));
        return names;
    }
};

} // namespace

TEST_F(UndoCallTest, TakesBackCallsAndPicksAndShowsTheCallBefore)
{
    const struct
    {
        const char *what;
        const char *commands;
        QString shown;
        bool enabled; // a call still to take back
        QStringList next;
    } cases[] = {
        {"nothing called", "", "ready", false, {"甲"}},
        {"nothing called, undo does nothing", "u", "ready", false, {"甲"}},
        {"a call", "c c u", "甲", true, {"乙", "丙"}},
        {"the run's first call", "c u", "ready", false, {"甲"}},
        {"two calls", "c c u u", "ready", false, {"甲"}},
        {"a pick", "c p u", "甲", true, {"乙", "丙", "丁"}},
        {"a call after a pick", "p c u", "甲\n乙", true, {"丙"}},
        {"the call that ended the round", "c c c c u", "丙", true, {"丁", "甲"}},
        {"not past the round's start", "c c c c c u u", "丁", false, {"甲", "乙"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        start("[set]\nshunxu=1\npickcount=2\n", kNames);
        EXPECT_FALSE(undoEnabled()) << "nothing to take back at first";
        run(QString::fromUtf8(c.commands));
        EXPECT_EQ(Drive::nameText(*window), c.shown);
        EXPECT_EQ(undoEnabled(), c.enabled);
        EXPECT_EQ(call(int(c.next.size())), c.next);
        EXPECT_TRUE(undoEnabled());
        EXPECT_TRUE(recorded.messages->errors.isEmpty());
    }
}

// Only calls can be taken back: once the list is saved or another class is
// chosen, there is none, and the menu item says so.
TEST_F(UndoCallTest, NothingToTakeBackAfterTheOrderChanged)
{
    MainWindow &w = start("[set]\nshunxu=1\n", kNames);
    call(2);
    ASSERT_TRUE(undoEnabled());
    w.nameListEditorContext().session.saveList(QStringLiteral("甲\n乙\n丙\n丁\n戊\n"));
    EXPECT_FALSE(undoEnabled()) << "the list saved";
    run("u");
    EXPECT_EQ(w.rollCall().position(), 0);

    call(1);
    ASSERT_TRUE(undoEnabled());
    w.nameListEditorContext().session.add(QStringLiteral("二班"));
    EXPECT_FALSE(undoEnabled()) << "another class";
}

// With the history on, a call taken back loses its lines, and only its:
// the same name called before keeps its line.
TEST_F(UndoCallTest, TheCallsLinesLeaveTheHistory)
{
    start("[set]\nshunxu=1\nsavehistory=1\npickcount=2\n", "甲\n乙\n");
    run("c c");
    ASSERT_EQ(historyNames(), (QStringList{"甲", "乙"}));
    run("u");
    EXPECT_EQ(historyNames(), QStringList{"甲"}) << "the call that ended the round";
    run("c c");
    ASSERT_EQ(historyNames(), (QStringList{"甲", "乙", "甲"}));
    run("u");
    EXPECT_EQ(historyNames(), (QStringList{"甲", "乙"}));
    run("p");
    ASSERT_EQ(historyNames(), (QStringList{"甲", "乙", "甲", "乙"}));
    run("u");
    EXPECT_EQ(historyNames(), (QStringList{"甲", "乙"})) << "a pick's lines";
    EXPECT_TRUE(recorded.messages->errors.isEmpty());
}

// What was taken back shows for a moment, so that the call before coming
// back is not taken for a new call.
TEST_F(UndoCallTest, SaysWhatWasTakenBackThenShowsTheCallBefore)
{
    const struct
    {
        const char *what;
        const char *commands;
        const char *notice;
        const char *then;
    } cases[] = {
        {"a call", "c c", "已撤销：乙", "甲"},
        {"the first call", "c", "已撤销：甲", "ready"},
        {"a pick", "c p", "已撤销：乙、丙", "甲"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        start("[set]\nshunxu=1\npickcount=2\n", kNames);
        run(QString::fromUtf8(c.commands));
        Drive::action(*window, "undo")->trigger();
        EXPECT_EQ(Drive::nameText(*window), QString::fromUtf8(c.notice));
        clock.advance(TakenBackNotice::kShownMs - 1);
        EXPECT_EQ(Drive::nameText(*window), QString::fromUtf8(c.notice));
        clock.advance(1);
        EXPECT_EQ(Drive::nameText(*window), QString::fromUtf8(c.then));
    }
}

// A call during the notice shows at once, and nothing of the undo comes
// back over it afterwards.
TEST_F(UndoCallTest, ACallDuringTheNoticeTakesTheNameArea)
{
    start("[set]\nshunxu=1\n", kNames);
    run("c c");
    Drive::action(*window, "undo")->trigger();
    ASSERT_EQ(Drive::nameText(*window), "已撤销：乙");
    EXPECT_EQ(call(1), QStringList{"乙"});
    clock.advance(TakenBackNotice::kShownMs);
    EXPECT_EQ(Drive::nameText(*window), "乙");
}

// A call made with the history off wrote no line, and its undo takes none,
// also where the history holds the same name.
TEST_F(UndoCallTest, ACallNotRecordedTakesNoLine)
{
    dir.write("history.txt", "2026-12-15 10:00:00\t甲\n");
    start("[set]\nshunxu=1\nsavehistory=0\n", kNames);
    run("c u");
    EXPECT_EQ(dir.read("history.txt"), "2026-12-15 10:00:00\t甲\n");
}

// A history that refuses the rewrite is told; the call is taken back all
// the same.
TEST_F(UndoCallTest, ARefusedHistoryRewriteIsToldAndTheUndoStands)
{
    MainWindow &w = start("[set]\nshunxu=1\nsavehistory=1\n", kNames);
    run("c c");
    const QByteArray history = dir.read("history.txt");
    {
        const FileSizeLimit limit(16); // smaller than the file
        if (!limit.active())
            GTEST_SKIP() << "this system has no limit on the size of written files";
        run("u");
    }
    ASSERT_EQ(recorded.messages->errors.size(), 1);
    EXPECT_TRUE(recorded.messages->errors[0].startsWith("点名记录无法改写，撤销的点名仍留在点名记录里。\n"));
    EXPECT_EQ(dir.read("history.txt"), history);
    EXPECT_EQ(w.rollCall().position(), 1);
    EXPECT_EQ(Drive::nameText(w), "甲");
    EXPECT_EQ(call(1), QStringList{"乙"});
}

// The undo hotkey during a flash stops the flash a second call began, and
// nothing else: the call before stays on show, in the round and in the
// history, and can still be taken back.
TEST_F(UndoCallTest, AnUndoDuringTheFlashCancelsTheFlashOnly)
{
    constexpr quint16 F4 = 0x73, F8 = 0x77;
    const struct
    {
        const char *what;
        int callsBefore; // completed calls before the stray one
        QString shown;
        bool enabled;
        QStringList next;
    } cases[] = {
        {"a call before", 1, "甲", true, {"乙", "丙"}},
        {"the run's first call", 0, "ready", false, {"甲", "乙"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(dir.file("history.txt"));
        MainWindow &w = start("[set]\nshunxu=1\ncanrun=1\nsavehistory=1\nHotKey_Key5=119\n", kNames);
        for (int i = 0; i < c.callsBefore; ++i) {
            recorded.hotkeys->press(0, F4);
            for (int tick = 0; tick < rollcall::RollCall::kFlashTicks; ++tick)
                flashTick();
        }
        const QByteArray history = dir.read("history.txt");
        recorded.hotkeys->press(0, F4); // by mistake
        flashTick();
        ASSERT_TRUE(w.rollCall().isFlashing());
        EXPECT_TRUE(undoEnabled()) << "the flash can be stopped";
        recorded.hotkeys->press(0, F8);
        EXPECT_FALSE(w.rollCall().isFlashing());
        EXPECT_EQ(Drive::nameText(w), c.shown);
        for (int tick = 0; tick < rollcall::RollCall::kFlashTicks; ++tick)
            flashTick();
        EXPECT_EQ(Drive::nameText(w), c.shown) << "no call comes after the flash";
        EXPECT_EQ(w.rollCall().position(), c.callsBefore);
        EXPECT_EQ(undoEnabled(), c.enabled);
        EXPECT_EQ(dir.read("history.txt"), history);

        QStringList next;
        while (next.size() < c.next.size()) {
            recorded.hotkeys->press(0, F4);
            for (int tick = 0; tick < rollcall::RollCall::kFlashTicks; ++tick)
                flashTick();
            next.append(Drive::nameText(w));
        }
        EXPECT_EQ(next, c.next) << "a whole flash again, then the next name";
        EXPECT_TRUE(recorded.messages->errors.isEmpty());
    }
}
