// The round kept in the program folder between runs of the program.
#include "core/file_bounds.h"
#include "core/options.h"
#include "rollcall/roll_call.h"
#include "rollcall/round_keeper.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"

#include <QFile>

#include <gtest/gtest.h>

using rollcall::RollCall;
using rollcall::RoundKeeper;

namespace {

// A roll call that saves its round after every change, as the program does
// with the round kept.
class RoundKeeperTest : public ::testing::Test
{
protected:
    TempDir dir;
    QString shown; // the last call's names
    Options options;
    ManualClock clock;
    RoundKeeper keeper{dir.file("round.txt"), dir.file("round-position.txt")};
    RollCall roll{{
        .options = options,
        .clock = clock,
        .callStarting = [] {},
        .flashShown = [](const QString &) {},
        .nameShown = [this](const QString &names) { shown = names; },
        .reportEmptyList = [] {},
        .reportAllAbsent = [] {},
        .roundChanged = [this] { keeper.save(roll); },
        .callTakenBack = nullptr,
        .flashCancelled = nullptr,
    }};

    void useNames(const QByteArray &list)
    {
        dir.write("data.bak", list);
        roll.reload(dir.file("data.bak"));
    }
};

} // namespace

TEST_F(RoundKeeperTest, TheRoundIsWrittenOnceAndThePositionAfterEachCall)
{
    useNames("甲\n乙\n丙\n丁\n");
    const QByteArray round = dir.read("round.txt");
    ASSERT_FALSE(round.isEmpty());
    const QString id = keeper.savedRoundId();

    QStringList called;
    for (int i = 0; i < 3; ++i) {
        roll.call();
        called.append(shown);
        EXPECT_EQ(dir.read("round.txt"), round) << "a call rewrites only the position";
        EXPECT_EQ(dir.read("round-position.txt"), id.toLatin1() + ' ' + QByteArray::number(i + 1) + '\n');
    }
    const std::optional<rollcall::SavedRound> saved = keeper.read();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->called, 3);
    EXPECT_EQ(saved->names.toStringList().mid(0, 3), called);

    roll.call(); // the round's last name: a new round is drawn and written
    EXPECT_NE(keeper.savedRoundId(), id);
    ASSERT_TRUE(keeper.read());
    EXPECT_EQ(keeper.read()->called, 0);
}

// A call taken back is taken back in the files too: within a round only
// the position is rewritten; the call that ended a round brings its round
// back, written whole.
TEST_F(RoundKeeperTest, AnUndoIsSavedAsACallIs)
{
    useNames("甲\n乙\n丙\n");
    const QByteArray round = dir.read("round.txt");
    roll.call();
    roll.call();
    roll.undo();
    EXPECT_EQ(dir.read("round.txt"), round);
    EXPECT_EQ(keeper.read()->called, 1);

    roll.call();
    const QStringList order = keeper.read()->names.toStringList();
    roll.call(); // the round's last name: the next round is drawn and saved
    ASSERT_EQ(keeper.read()->called, 0);
    roll.undo();
    const std::optional<rollcall::SavedRound> saved = keeper.read();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->names.toStringList(), order);
    EXPECT_EQ(saved->called, 2);
}

TEST_F(RoundKeeperTest, ForgetRemovesBothFiles)
{
    useNames("甲\n乙\n");
    ASSERT_TRUE(QFile::exists(keeper.roundFilePath()) && QFile::exists(keeper.positionFilePath()));
    keeper.forget();
    EXPECT_FALSE(QFile::exists(keeper.roundFilePath()) || QFile::exists(keeper.positionFilePath()));
    EXPECT_FALSE(keeper.read());
    roll.call(); // saved again as a whole
    EXPECT_TRUE(keeper.read());
}

// A list that did not read leaves the saved round for a start that reads
// it, and the round waits in the roll call for the list that reads next.
TEST_F(RoundKeeperTest, AnUnreadListKeepsTheSavedRound)
{
    options.keepRound = true;
    useNames("甲\n乙\n丙\n");
    roll.call();
    const QString called = shown;
    const QByteArray round = dir.read("round.txt");
    ASSERT_TRUE(QFile::remove(dir.file("data.bak")));
    EXPECT_ANY_THROW(roll.reload(dir.file("data.bak")));
    EXPECT_EQ(dir.read("round.txt"), round);
    EXPECT_EQ(keeper.read()->called, 1);
    EXPECT_EQ(roll.round().called, 1);

    useNames("甲\n乙\n丙\n");
    EXPECT_EQ(roll.position(), 1);
    EXPECT_EQ(keeper.read()->called, 1);
    QStringList rest;
    for (int i = 0; i < 2; ++i) {
        roll.call();
        rest.append(shown);
    }
    EXPECT_FALSE(rest.contains(called));
}

// Whatever state the files are in, reading them never fails: a damaged
// round is no round, and a position that does not fit its round is passed
// over for the round's own count.
TEST(RoundFiles, DamagedFilesReadAsNoRoundOrTheRoundsOwnCount)
{
    const struct
    {
        const char *what;
        QByteArray round;
        QByteArray position;
        int called; // -1: no round
    } cases[] = {
        {"whole", "Rolvex round 1f 1 3\n甲\n乙\n丙\n", "1f 2\n", 2},
        {"no position file", "Rolvex round 1f 1 3\n甲\n乙\n丙\n", "", 1},
        {"a position of another round", "Rolvex round 1f 1 3\n甲\n乙\n丙\n", "2a 2\n", 1},
        {"a position past the round", "Rolvex round 1f 1 3\n甲\n乙\n丙\n", "1f 4\n", 1},
        {"a position that is no number", "Rolvex round 1f 1 3\n甲\n乙\n丙\n", "1f x\n", 1},
        {"empty names are names", "Rolvex round 1f 0 3\n\n乙\n\n", "", 0},
        {"no round file", "", "1f 2\n", -1},
        {"cut short", "Rolvex round 1f 1 3\n甲\n乙\n", "1f 2\n", -1},
        {"no header line", "Rolvex round 1f 1 3", "", -1},
        {"another header", "Rolvex list 1f 1 3\n甲\n乙\n丙\n", "", -1},
        {"a called count past the round", "Rolvex round 1f 4 3\n甲\n乙\n丙\n", "", -1},
        {"a negative count", "Rolvex round 1f -1 3\n甲\n乙\n丙\n", "", -1},
        {"binary", QByteArray("\x00\xff\x13\n\x00", 5), QByteArray("\x00", 1), -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        if (!c.round.isEmpty())
            dir.write("round.txt", c.round);
        if (!c.position.isEmpty())
            dir.write("round-position.txt", c.position);
        const std::optional<rollcall::SavedRound> saved =
            RoundKeeper(dir.file("round.txt"), dir.file("round-position.txt")).read();
        if (c.called < 0) {
            EXPECT_FALSE(saved);
            continue;
        }
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->called, c.called);
        EXPECT_EQ(saved->names.size(), 3);
    }
}

// A pick that runs past the end of a round brings names of the new round
// forward; what is saved is the order as it is then called.
TEST_F(RoundKeeperTest, APickPastTheRoundsEndSavesTheOrderAsCalled)
{
    useNames("甲\n乙\n丙\n丁\n戊\n");
    roll.pick(3);
    roll.pick(3); // two of this round, one of the next
    const std::optional<rollcall::SavedRound> saved = keeper.read();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->called, roll.position());
    QStringList inOrder;
    for (const int index : roll.order())
        inOrder.append(roll.names()[index]);
    EXPECT_EQ(saved->names.toStringList(), inOrder);
    EXPECT_EQ(saved->names[0], shown.split('\n').last());
}

// The round file's first name is a name like the others: one that begins
// with a byte-order mark reads back with it, and the round goes on.
TEST_F(RoundKeeperTest, AFirstNameThatBeginsWithAByteOrderMarkReadsBack)
{
    const QString marked = QChar(0xFEFF) + QStringLiteral("乙");
    keeper.save(rollcall::SavedRound{rollcall::NameList{marked, QStringLiteral("甲")}, 1});
    const std::optional<rollcall::SavedRound> saved = keeper.read();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->names, (QStringList{marked, "甲"}));
    EXPECT_EQ(saved->called, 1);
}

// A position file far larger than one is passed over unread, as a damaged
// one is: the round's own count holds.
TEST_F(RoundKeeperTest, APositionFileFarTooLargeIsPassedOver)
{
    keeper.save(rollcall::SavedRound{rollcall::NameList{"甲", "乙", "丙"}, 1});
    const QByteArray id = keeper.savedRoundId().toLatin1();
    dir.write("round-position.txt", id + " 2" + QByteArray(bounds::kRoundPositionBytes, ' ') + "\n");
    const std::optional<rollcall::SavedRound> saved = keeper.read();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->called, 1);
    dir.write("round-position.txt", id + " 2\n");
    EXPECT_EQ(keeper.read()->called, 2) << "one of its size is read";
}
