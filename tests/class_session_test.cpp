// The class session without a window: which class is called from, its list
// in the roll call, its round and its history as the class commands change
// them, and what the session tells the program.
#include "classes/class_session.h"
#include "core/app_error.h"
#include "core/options.h"
#include "rollcall/name_list.h"
#include "rollcall/roll_call.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using classes::ClassSession;

class ClassSessionTest : public ::testing::Test
{
protected:
    TempDir dir;
    QString shown; // the name the last call showed
    Options options;
    ManualClock clock;
    QStringList told; // what the session told the program, in order
    std::unique_ptr<rollcall::RollCall> roll;
    std::unique_ptr<ClassSession> session;

    void SetUp() override { options.listOrder = true; }

    void writeClass(const QString &name, const QByteArray &list)
    {
        QDir(dir.path()).mkpath(QStringLiteral("classes"));
        dir.write("classes/" + name + ".txt", list);
    }
    // Made and started as the main window makes and starts it.
    void start()
    {
        session.reset();
        roll = std::make_unique<rollcall::RollCall>(rollcall::RollCallHost{
            .options = options,
            .clock = clock,
            .callStarting = [] {},
            .flashShown = [](const QString &) {},
            .nameShown =
                [this](const QString &name) {
                    shown = name;
                    session->recordCall(name);
                },
            .reportEmptyList = [] {},
            .reportAllAbsent = [] {},
            .roundChanged = [this] { session->saveRound(); },
            .callTakenBack = [this](const QString &, const std::optional<QString> &) { session->takeBackCall(); },
            .flashCancelled = nullptr,
        });
        session = std::make_unique<ClassSession>(
            dir.path(), *roll, options, clock,
            classes::ClassSessionHost{
                .classChanged = [this] { told.append(QStringLiteral("class changed")); },
                .listUnread = [this](const QString &) { told.append(QStringLiteral("list unread")); },
                .roundSaveRefused = [this](const QString &) { told.append(QStringLiteral("round save refused")); },
            });
        session->readClasses();
        session->enterCurrentClass();
    }
    QString call()
    {
        shown.clear();
        roll->call();
        return shown;
    }
    QStringList historyNames(const QString &path) const
    {
        QFile file(path);
        QStringList names;
        if (!file.open(QIODevice::ReadOnly))
            return names;
        for (const QByteArray &line : file.readAll().split('\n'))
            if (!line.isEmpty())
                names.append(QString::fromUtf8(line.mid(line.indexOf('\t') + 1)));
        return names;
    }
};

// Coming back, a class goes on with its round where it was left, in memory
// or (with the round kept) in its files as well.
TEST_F(ClassSessionTest, SwitchingKeepsTheRoundOfTheClassLeft)
{
    for (const bool keepRound : {false, true}) {
        SCOPED_TRACE(keepRound ? "round kept" : "round not kept");
        dir.write("data.bak", "甲\n乙\n丙\n");
        writeClass("二班", "A\nB\nC\n");
        options.keepRound = keepRound;
        start();
        EXPECT_EQ(call(), "甲");
        session->switchTo("二班");
        EXPECT_EQ(session->current(), "二班");
        EXPECT_EQ(session->listPath(), dir.file("classes/二班.txt"));
        EXPECT_EQ(roll->position(), 0);
        EXPECT_EQ(call(), "A");
        session->switchTo("默认班级");
        EXPECT_EQ(roll->position(), 1);
        EXPECT_EQ(call(), "乙");
        session->switchTo("默认班级");
        EXPECT_EQ(roll->position(), 2) << "the class called from already";
        EXPECT_EQ(told, (QStringList{"class changed", "class changed"}));
        told.clear();
        QDir(dir.file("classes")).removeRecursively();
        for (const char *name : {"round.txt", "round-position.txt", "set.ini"})
            QFile::remove(dir.file(name));
    }
}

// Renamed, the current class goes on with its round, and its history and
// round files go with its name (the first class's stay where they are).
struct RenameCase
{
    const char *name;
    const char *setIni;
    const char *from;
    const char *to;
    const char *filesBefore; // the base of the class's files, before and after
    const char *filesAfter;
};

class SessionRenameTest : public ClassSessionTest, public ::testing::WithParamInterface<RenameCase>
{
};

TEST_P(SessionRenameTest, KeepsTheRoundAndMovesTheHistory)
{
    const RenameCase &c = GetParam();
    dir.write("set.ini", c.setIni);
    dir.write("data.bak", "甲\n乙\n丙\n");
    writeClass("二班", "A\nB\nC\n");
    options.keepRound = true;
    options.recordHistory = true;
    start();
    ASSERT_EQ(session->current(), c.from);
    const QString first = call();
    const QString historyBefore = dir.file(QString::fromUtf8(c.filesBefore) + "history.txt");
    EXPECT_EQ(session->historyPath(), historyBefore);

    session->renameCurrent(QString::fromUtf8(c.to));
    EXPECT_TRUE(told.isEmpty()) << "the round goes on";
    EXPECT_EQ(session->current(), c.to);
    const QString historyAfter = dir.file(QString::fromUtf8(c.filesAfter) + "history.txt");
    EXPECT_EQ(session->historyPath(), historyAfter);
    EXPECT_EQ(roll->position(), 1);
    const QString second = call();
    EXPECT_EQ(historyNames(historyAfter), (QStringList{first, second}));
    if (historyAfter != historyBefore) {
        EXPECT_FALSE(QFileInfo::exists(historyBefore));
    }

    start();
    EXPECT_EQ(session->current(), c.to);
    EXPECT_EQ(roll->position(), 2) << "the round's files moved with the name";
}

INSTANTIATE_TEST_SUITE_P(ClassSession, SessionRenameTest,
                         ::testing::Values(RenameCase{"TheFirstClass", "", "默认班级", "一班", "", ""},
                                           RenameCase{"AnotherClass", "[set]\r\ncurrentclass=二班\r\n", "二班", "三班",
                                                      "classes/二班.", "classes/三班."}),
                         [](const auto &info) { return std::string(info.param.name); });

// Deleting the current class calls from the first class next, where its
// round was left; when the first class goes, the next one takes its place
// and its files.
struct DeleteCase
{
    const char *name;
    const char *deleted;
    const char *next;
    QStringList nextNames;
};

class SessionDeleteTest : public ClassSessionTest, public ::testing::WithParamInterface<DeleteCase>
{
};

TEST_P(SessionDeleteTest, CallsFromTheFirstClassWhereItsRoundWasLeft)
{
    const DeleteCase &c = GetParam();
    dir.write("data.bak", "甲\n乙\n丙\n");
    writeClass("二班", "A\nB\nC\n");
    start();
    call();
    session->switchTo("二班");
    call();
    session->switchTo(QString::fromUtf8(c.deleted));
    told.clear();

    session->removeCurrent();
    EXPECT_EQ(told, QStringList{"class changed"});
    EXPECT_EQ(session->current(), c.next);
    EXPECT_EQ(session->classes().names(), QStringList{c.next});
    EXPECT_EQ(session->listPath(), dir.file("data.bak"));
    EXPECT_EQ(roll->names().toStringList(), c.nextNames);
    EXPECT_EQ(roll->position(), 1);
    EXPECT_FALSE(QFileInfo::exists(dir.file("classes/二班.txt")));
}

INSTANTIATE_TEST_SUITE_P(ClassSession, SessionDeleteTest,
                         ::testing::Values(DeleteCase{"AClassAfterTheFirst", "二班", "默认班级", {"甲", "乙", "丙"}},
                                           DeleteCase{"TheFirstClass", "默认班级", "二班", {"A", "B", "C"}}),
                         [](const auto &info) { return std::string(info.param.name); });

// What each class command tells the program: the name area follows the
// class called from (the 班级 menu reads the names as it opens).
struct CommandCase
{
    const char *name;
    std::function<void(ClassSession &)> command;
    QStringList told;
    const char *current;
};

class SessionCommandTest : public ClassSessionTest, public ::testing::WithParamInterface<CommandCase>
{
};

TEST_P(SessionCommandTest, TellsWhatChanged)
{
    const CommandCase &c = GetParam();
    dir.write("data.bak", "甲\n乙\n");
    writeClass("二班", "A\n");
    start();
    GetParam().command(*session);
    EXPECT_EQ(told, c.told);
    EXPECT_EQ(session->current(), c.current);
    EXPECT_EQ(session->listPath(), session->classes().files(session->current()).list);
    EXPECT_TRUE(roll->hasList());
}

INSTANTIATE_TEST_SUITE_P(
    ClassSession, SessionCommandTest,
    ::testing::Values(CommandCase{"Switch", [](ClassSession &s) { s.switchTo("二班"); }, {"class changed"}, "二班"},
                      CommandCase{
                          "SwitchToTheCurrentClass", [](ClassSession &s) { s.switchTo("默认班级"); }, {}, "默认班级"},
                      CommandCase{"Add", [](ClassSession &s) { s.add(" 三班 "); }, {"class changed"}, "三班"},
                      CommandCase{"Rename", [](ClassSession &s) { s.renameCurrent("一班"); }, {}, "一班"},
                      CommandCase{"Delete",
                                  [](ClassSession &s) {
                                      s.switchTo("二班");
                                      s.removeCurrent();
                                  },
                                  {"class changed", "class changed"},
                                  "默认班级"},
                      CommandCase{"SaveList", [](ClassSession &s) { s.saveList("丙\r\n丁\r\n"); }, {}, "默认班级"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ClassSessionTest, SavingTheListReadsItIntoTheRollCall)
{
    dir.write("data.bak", "甲\n");
    start();
    session->saveList("丙\r\n丁\r\n");
    EXPECT_EQ(roll->names().toStringList(), (QStringList{"丙", "丁"}));
    EXPECT_EQ(roll->position(), 0);
    EXPECT_EQ(dir.read("data.bak"), rollcall::encodeNameList("丙\r\n丁\r\n"));
}

// The round cannot be kept where a folder stands in its file's place: told
// once a run, and the calls go on.
TEST_F(ClassSessionTest, ARefusedRoundSaveIsToldOnce)
{
    dir.write("data.bak", "甲\n乙\n丙\n");
    writeClass("二班", "A\n");
    QDir(dir.path()).mkpath(QStringLiteral("round-position.txt"));
    options.keepRound = true;
    start();
    EXPECT_EQ(call(), "甲");
    EXPECT_EQ(call(), "乙");
    session->switchTo("二班");
    EXPECT_EQ(call(), "A");
    session->switchTo("默认班级");
    EXPECT_EQ(call(), "丙");
    EXPECT_EQ(told, (QStringList{"round save refused", "class changed", "class changed"}));
}

// A first start has no list, which is nothing to tell; a list that does not
// read is told, and is no first start.
TEST_F(ClassSessionTest, AMissingListIsAFirstStartAnUnreadableOneIsTold)
{
    start();
    EXPECT_TRUE(session->listMissing());
    EXPECT_TRUE(told.isEmpty());

    QDir(dir.path()).mkpath(QStringLiteral("data.bak"));
    start();
    EXPECT_FALSE(session->listMissing());
    EXPECT_EQ(told, QStringList{"list unread"});
}

// Starting, switching and renaming leave the history alone; a call with the
// history on writes it, in the class called from.
TEST_F(ClassSessionTest, TheHistoryIsTouchedOnlyByACallThatIsRecorded)
{
    dir.write("data.bak", "甲\n乙\n");
    writeClass("二班", "A\nB\n");
    start();
    call();
    session->switchTo("二班");
    session->renameCurrent("三班");
    EXPECT_FALSE(QFileInfo::exists(dir.file("history.txt")));
    EXPECT_FALSE(QFileInfo::exists(session->historyPath()));

    options.recordHistory = true;
    roll->pick(2);
    EXPECT_EQ(historyNames(dir.file("classes/三班.history.txt")), (QStringList{"A", "B"}));
    EXPECT_FALSE(QFileInfo::exists(dir.file("history.txt")));
}

} // namespace

// Absences are the class's: each class has its own, they go with a rename
// and with a deleted class, and they are kept in absent.json for the day.
TEST_F(ClassSessionTest, AbsencesBelongToTheirClass)
{
    options.listOrder = true;
    dir.write("data.bak", "甲\n乙\n丙\n");
    writeClass("二班", "A\nB\n");
    start();
    session->setAbsentToday({false, true, false});
    session->switchTo("二班");
    EXPECT_TRUE(session->absentToday().isEmpty());
    EXPECT_EQ(call(), "A");
    session->setAbsentToday({false, true});
    EXPECT_EQ(call(), "A");
    session->renameCurrent("三班");
    EXPECT_EQ(session->absentToday(), (rollcall::ListEntries{{"B", 1}}));
    EXPECT_EQ(call(), "A");

    start(); // a restart on the same day
    EXPECT_EQ(session->current(), "三班");
    EXPECT_EQ(session->absentToday(), (rollcall::ListEntries{{"B", 1}}));
    session->switchTo("默认班级");
    EXPECT_EQ(session->absentToday(), (rollcall::ListEntries{{"乙", 1}}));
    EXPECT_EQ(call(), "甲");
    EXPECT_EQ(call(), "丙");

    session->switchTo("三班");
    session->removeCurrent();
    const QByteArray stored = dir.read("absent.json");
    EXPECT_FALSE(stored.contains("三班")) << stored.toStdString();
    EXPECT_TRUE(stored.contains("乙")) << stored.toStdString();
}

// A folder that refuses absent.json: the error is the caller's to tell, and
// the marks hold for the run. A file that does not read is no marks.
TEST_F(ClassSessionTest, AbsencesHoldWhenTheirFileIsRefusedOrUnreadable)
{
    options.listOrder = true;
    dir.write("data.bak", "甲\n乙\n");
    dir.write("absent.json", QByteArray("\x00\xff{not json", 11));
    start();
    EXPECT_TRUE(session->absentToday().isEmpty());
    EXPECT_EQ(call(), "甲");

    QFile::remove(dir.file("absent.json"));
    QDir(dir.path()).mkpath(QStringLiteral("absent.json"));
    EXPECT_THROW(session->setAbsentToday({true, false}), AppError);
    EXPECT_EQ(session->absentToday(), (rollcall::ListEntries{{"甲", 1}}));
    EXPECT_EQ(call(), "乙");
    EXPECT_EQ(call(), "乙");
}

// absent.json as read: a name alone marks every line of it (as earlier
// versions kept the marks), a name with its occurrence one line; entries
// that say neither are dropped, the others kept.
TEST_F(ClassSessionTest, MarksReadLineByLineOrByNameAlone)
{
    dir.write("data.bak", "王伟\n李四\n王伟\n张三\n\n");
    const QByteArray today = clock.now().date().toString(Qt::ISODate).toUtf8();
    dir.write("absent.json",
              "{\"day\": \"" + today +
                  "\", \"classes\": {\"默认班级\": ["
                  "\"王伟\", {\"name\": \"张三\", \"occurrence\": 1}, {\"name\": \"李四\"}, "
                  "{\"name\": \"李四\", \"occurrence\": \"1\"}, {\"name\": \"李四\", \"occurrence\": 0}, "
                  "{\"name\": \"李四\", \"occurrence\": 1.5}, {\"occurrence\": 1}, \"\", "
                  "{\"name\": \"\", \"occurrence\": 1}, 7, null]}}");
    start();
    EXPECT_EQ(session->absentToday(), (rollcall::ListEntries{{"王伟", 0}, {"张三", 1}}));
    EXPECT_EQ(roll->absentEntries(), (std::vector<bool>{true, false, true, true, false}));
    EXPECT_EQ(call(), "李四");
    EXPECT_EQ(call(), "");
}
