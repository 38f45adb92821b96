#include "core/app_error.h"
#include "core/options.h"
#include "rollcall/roll_call.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using rollcall::RollCall;

namespace {

// A roll call wired to its options and a host that records what it is
// asked to show and to do around a call.
class RollCallTest : public ::testing::Test
{
protected:
    Options settings;
    ManualClock clock;
    TempDir dir;
    int callsStarted = 0;
    int emptyReports = 0;
    int allAbsentReports = 0;
    QStringList flashes; // each tick's names
    QStringList shownNames; // each call's names
    QStringList takenBack; // each undo's names taken back
    QStringList shownAgain; // each undo's call before it, "-" for none
    QStringList cancelledFlashes; // the same for each flash an undo stopped
    RollCall roll{{
        .options = settings,
        .clock = clock,
        .callStarting = [this] { ++callsStarted; },
        .flashShown = [this](const QString &names) { flashes.append(names); },
        .nameShown = [this](const QString &name) { shownNames.append(name); },
        .reportEmptyList = [this] { ++emptyReports; },
        .reportAllAbsent = [this] { ++allAbsentReports; },
        .roundChanged = nullptr,
        .callTakenBack =
            [this](const QString &names, const std::optional<QString> &before) {
                takenBack.append(names);
                shownAgain.append(before.value_or(QStringLiteral("-")));
            },
        .flashCancelled =
            [this](const std::optional<QString> &before) {
                cancelledFlashes.append(before.value_or(QStringLiteral("-")));
            },
    }};

    // The list file holds the names; the roll call reads it and starts a cycle.
    void useNames(const QStringList &names)
    {
        dir.write("data.bak", names.isEmpty() ? QByteArray() : (names.join('\n') + '\n').toUtf8());
        roll.reload(dir.file("data.bak"));
    }

    // The names the calls show.
    QStringList call(int times)
    {
        const qsizetype before = shownNames.size();
        for (int i = 0; i < times; ++i)
            roll.call();
        return shownNames.mid(before);
    }
    QString lastShown() const { return shownNames.isEmpty() ? QString() : shownNames.last(); }
    // Marks every line of the names absent.
    void setAbsent(const QStringList &names)
    {
        rollcall::ListEntries entries;
        for (const QString &name : names)
            entries.append({name, 0});
        roll.setAbsent(entries);
    }

    // Runs commands: "c" a call, "p<n>" a pick of n names, "u" an undo.
    void run(const QString &commands)
    {
        for (const QString &command : commands.split(u' ', Qt::SkipEmptyParts)) {
            if (command == u"c")
                roll.call();
            else if (command == u"u")
                roll.undo();
            else
                roll.pick(command.mid(1).toInt());
        }
    }
};

} // namespace

TEST_F(RollCallTest, ListOrderWrapsToTheFirstName)
{
    settings.listOrder = true;
    useNames({"a", "b", "c"});
    EXPECT_EQ(call(7), (QStringList{"a", "b", "c", "a", "b", "c", "a"}));
    EXPECT_EQ(callsStarted, 7);
}

TEST_F(RollCallTest, ShuffledCallsEveryEntryOncePerCycle)
{
    const QStringList names{"a", "b", "c", "d", "e", "f", "g"};
    useNames(names);
    for (int cycle = 0; cycle < 4; ++cycle) {
        QStringList shown = call(static_cast<int>(names.size()));
        shown.sort();
        EXPECT_EQ(shown, names) << "cycle " << cycle;
        EXPECT_EQ(roll.position(), 0);
    }
}

TEST_F(RollCallTest, TheSameGeneratorStateGivesTheSameOrder)
{
    rollcall::RandomGenerator generator;
    generator.setState(4242);
    const auto first = rollcall::shuffledOrder(5, generator);
    generator.setState(4242);
    EXPECT_EQ(rollcall::shuffledOrder(5, generator), first);
}

TEST_F(RollCallTest, RepeatedAndBlankLinesAreEntries)
{
    settings.listOrder = true;
    useNames({"a", "", "a"});
    EXPECT_EQ(call(3), (QStringList{"a", "", "a"}));

    settings.listOrder = false;
    useNames({"a", "", "a"});
    QStringList shown = call(3);
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"", "a", "a"}));
}

TEST_F(RollCallTest, OneNameIsAlwaysCalled)
{
    useNames({"solo"});
    EXPECT_EQ(call(3), (QStringList{"solo", "solo", "solo"}));
}

TEST_F(RollCallTest, EmptyListReportsAndShowsNothing)
{
    settings.flashBeforeCall = true;
    useNames({});
    roll.call();
    EXPECT_EQ(emptyReports, 1);
    EXPECT_TRUE(flashes.isEmpty());
    EXPECT_TRUE(shownNames.isEmpty());
    EXPECT_FALSE(roll.isFlashing());
    EXPECT_EQ(callsStarted, 0);
}

// A list that cannot be read again (after the editor saved it) leaves an
// empty list with an empty order: a flash already running and the next call
// find nothing to show and say so, instead of reaching into the old order.
TEST_F(RollCallTest, AFailedReloadLeavesNothingToCall)
{
    settings.flashBeforeCall = true;
    useNames({"a", "b", "c"});
    roll.call();
    roll.flashTick();
    ASSERT_TRUE(roll.isFlashing());

    EXPECT_THROW(roll.load(QStringLiteral("/nonexistent/data.bak")), AppError);
    EXPECT_TRUE(roll.names().isEmpty());
    EXPECT_TRUE(roll.order().empty());
    EXPECT_EQ(roll.position(), 0);

    const QStringList flashesBefore = flashes;
    for (int tick = 0; tick < 5; ++tick)
        roll.flashTick();
    EXPECT_FALSE(roll.isFlashing());
    EXPECT_EQ(flashes, flashesBefore);
    EXPECT_TRUE(shownNames.isEmpty());
    roll.call();
    EXPECT_EQ(emptyReports, 1);
}

TEST_F(RollCallTest, FlashShowsFourRandomNamesThenTheCall)
{
    settings.flashBeforeCall = true;
    settings.listOrder = true;
    useNames({"a", "b", "c"});
    roll.call();
    ASSERT_TRUE(roll.isFlashing());
    EXPECT_TRUE(flashes.isEmpty());

    rollcall::RandomGenerator expected; // the flash draws without reseeding
    for (int tick = 1; tick <= 4; ++tick) {
        roll.flashTick();
        EXPECT_EQ(flashes.last(), roll.names()[expected.draw(3)]);
        EXPECT_TRUE(roll.isFlashing());
    }
    EXPECT_TRUE(shownNames.isEmpty());
    roll.call(); // a call during the flash is dropped
    roll.flashTick();
    EXPECT_EQ(shownNames, QStringList{"a"});
    EXPECT_FALSE(roll.isFlashing());
    EXPECT_EQ(roll.position(), 1);
    EXPECT_EQ(callsStarted, 1);

    // The next flash has its five ticks again.
    roll.call();
    for (int tick = 1; tick <= 4; ++tick)
        roll.flashTick();
    EXPECT_TRUE(roll.isFlashing());
    roll.flashTick();
    EXPECT_EQ(lastShown(), "b");
}

TEST_F(RollCallTest, EachShownNameIsHandedOnOnce)
{
    settings.listOrder = true;
    useNames({"a", "b"});
    call(3);
    EXPECT_EQ(shownNames, (QStringList{"a", "b", "a"}));
}

TEST_F(RollCallTest, ANewOrderStartsFromItsFirstName)
{
    settings.listOrder = false;
    useNames({"a", "b", "c", "d"});
    call(2);
    settings.listOrder = true;
    roll.reorder();
    EXPECT_EQ(call(2), (QStringList{"a", "b"}));
}

// Picks of several names: none twice in a pick, and the rounds stay whole
// across picks: laid end to end, the picks' names make rounds that each hold
// every entry once, also where a pick runs past the end of a round.
TEST_F(RollCallTest, PicksRepeatNoNameAndKeepTheRoundsWhole)
{
    const QStringList names{"a", "b", "c", "d", "e", "f", "g"};
    for (const bool listOrder : {false, true}) {
        for (const int size : {2, 3, 4, 6, 7}) {
            SCOPED_TRACE(std::to_string(size) + (listOrder ? " in list order" : " shuffled"));
            settings.listOrder = listOrder;
            useNames(names);
            QStringList sequence;
            for (int pick = 0; pick < 12; ++pick) {
                roll.pick(size);
                const QStringList picked = lastShown().split('\n');
                ASSERT_EQ(picked.size(), size);
                EXPECT_EQ(QSet<QString>(picked.begin(), picked.end()).size(), size) << lastShown().toStdString();
                sequence += picked;
            }
            for (qsizetype round = 0; round + names.size() <= sequence.size(); round += names.size()) {
                QStringList inRound = sequence.mid(round, names.size());
                inRound.sort();
                EXPECT_EQ(inRound, names) << "round from " << round;
            }
        }
    }
}

// In list order the names that a pick past the end of a round leaves in the
// new round still come in list order.
TEST_F(RollCallTest, APickPastTheRoundsEndInListOrderLeavesTheRestInListOrder)
{
    settings.listOrder = true;
    settings.keepRound = true;
    useNames({"A", "B", "C", "D", "E"});
    EXPECT_EQ(call(3), (QStringList{"A", "B", "C"}));
    useNames({"A", "D", "E", "B", "C"}); // the called B and C moved down
    roll.pick(4);
    EXPECT_EQ(lastShown(), "D\nE\nA\nB");
    EXPECT_EQ(call(3), (QStringList{"D", "E", "C"}));
}

TEST_F(RollCallTest, APickIsShownOnceAndStopsAtTheListsSize)
{
    settings.listOrder = true;
    useNames({"a", "b", "c"});
    roll.pick(2);
    EXPECT_EQ(lastShown(), "a\nb");
    roll.pick(5);
    EXPECT_EQ(lastShown(), "c\na\nb") << "a pick never holds an entry twice";
    EXPECT_EQ(shownNames, (QStringList{"a\nb", "c\na\nb"}));
    EXPECT_EQ(callsStarted, 2);
    useNames({});
    roll.pick(2);
    EXPECT_EQ(emptyReports, 1);
}

TEST_F(RollCallTest, TheFlashOfAPickShowsAsManyDifferentNames)
{
    settings.flashBeforeCall = true;
    useNames({"a", "b", "c", "d", "e"});
    roll.pick(3);
    for (int tick = 1; tick <= 4; ++tick) {
        roll.flashTick();
        const QStringList shown = flashes.last().split('\n');
        EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), 3) << flashes.last().toStdString();
    }
    roll.pick(2); // dropped during the flash
    roll.flashTick();
    EXPECT_FALSE(roll.isFlashing());
    EXPECT_EQ(lastShown().split('\n').size(), 3);
    roll.call(); // a single call again
    for (int tick = 1; tick <= 5; ++tick)
        roll.flashTick();
    EXPECT_EQ(flashes.last().split('\n').size(), 1);
    EXPECT_EQ(lastShown().split('\n').size(), 1);
}

// Names absent today are left out of calls, picks and the flash, in either
// order of calling, and the rounds of the names present stay whole.
TEST_F(RollCallTest, AbsentNamesAreNeitherCalledNorPickedNorFlashed)
{
    settings.flashBeforeCall = true;
    const QStringList present{"a", "c", "e", "f"};
    for (const bool listOrder : {true, false}) {
        settings.listOrder = listOrder;
        useNames({"a", "b", "c", "d", "e", "f"});
        setAbsent({"b", "d"});
        EXPECT_EQ(roll.presentCount(), 4);
        flashes.clear();
        QStringList sequence;
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < 4; ++i) {
                roll.call();
                while (roll.isFlashing())
                    clock.advance(RollCall::kFlashIntervalMs);
            }
            QStringList called = shownNames.mid(shownNames.size() - 4);
            called.sort();
            EXPECT_EQ(called, present) << "round " << round << " list order " << listOrder;
        }
        roll.pick(6); // as many as are present
        while (roll.isFlashing())
            clock.advance(RollCall::kFlashIntervalMs);
        QStringList picked = lastShown().split('\n');
        picked.sort();
        EXPECT_EQ(picked, present);
        for (const QString &flash : std::as_const(flashes)) {
            EXPECT_FALSE(flash.split('\n').contains("b")) << flash.toStdString();
            EXPECT_FALSE(flash.split('\n').contains("d")) << flash.toStdString();
        }
    }
}

// An absent name keeps its turn: in list order its place waits for it, and
// it is called next once it is back; a round with only absent names left
// begins anew with them first.
TEST_F(RollCallTest, AnAbsentNameIsCalledWhenItComesBack)
{
    settings.listOrder = true;
    useNames({"a", "b", "c", "d", "e"});
    setAbsent({"c"});
    EXPECT_EQ(call(3), (QStringList{"a", "b", "d"}));
    setAbsent({});
    EXPECT_EQ(call(3), (QStringList{"c", "e", "a"}));

    useNames({"a", "b", "c"});
    setAbsent({"c"});
    EXPECT_EQ(call(2), (QStringList{"a", "b"}));
    EXPECT_EQ(roll.round().names, (QStringList{"c", "a", "b"})); // a new round, c waiting first
    EXPECT_EQ(roll.round().called, 0);
    EXPECT_EQ(call(1), (QStringList{"a"}));
    setAbsent({});
    EXPECT_EQ(call(3), (QStringList{"c", "b", "a"}));
}

// In a shuffled round a name back from absence is called before the round
// ends, and no name present is called twice meanwhile.
TEST_F(RollCallTest, AShuffledRoundWaitsForTheAbsentName)
{
    const QStringList names{"a", "b", "c", "d", "e", "f", "g"};
    for (int run = 0; run < 20; ++run) {
        useNames(names);
        setAbsent({"g"});
        const QStringList before = call(3);
        setAbsent({});
        QStringList round = before + call(4);
        EXPECT_FALSE(before.contains("g"));
        round.sort();
        EXPECT_EQ(round, names) << "run " << run;
    }
}

// Marked absent since the last call, the names left in the round wait for
// the next one, which begins at once.
TEST_F(RollCallTest, ARoundWhoseRestWasMarkedAbsentBeginsAnew)
{
    settings.listOrder = true;
    useNames({"a", "b", "c", "d"});
    EXPECT_EQ(call(2), (QStringList{"a", "b"}));
    setAbsent({"c", "d"});
    EXPECT_EQ(call(3), (QStringList{"a", "b", "a"}));
    setAbsent({"d"});
    EXPECT_EQ(call(2), (QStringList{"c", "b"}));
}

// Every name absent: the call says so and shows nothing; an entry twice in
// the list is absent twice.
TEST_F(RollCallTest, AClassAllAbsentIsToldInsteadOfCalled)
{
    settings.flashBeforeCall = true;
    useNames({"a", "b", "a"});
    setAbsent({"a", "b"});
    EXPECT_EQ(roll.presentCount(), 0);
    roll.call();
    roll.pick(2);
    EXPECT_EQ(allAbsentReports, 2);
    EXPECT_FALSE(roll.isFlashing());
    EXPECT_EQ(callsStarted, 0);
    EXPECT_TRUE(shownNames.isEmpty());

    // Marked while a flash runs: the flash ends without a name.
    setAbsent({});
    roll.call();
    ASSERT_TRUE(roll.isFlashing());
    setAbsent({"a", "b"});
    for (int tick = 0; tick < RollCall::kFlashTicks; ++tick)
        clock.advance(RollCall::kFlashIntervalMs);
    EXPECT_FALSE(roll.isFlashing());
    EXPECT_EQ(allAbsentReports, 3);
    EXPECT_TRUE(shownNames.isEmpty());
}

// Taking calls back in list order: the names go back to their places, the
// call before shows again, and nothing goes back past the round's start.
TEST_F(RollCallTest, UndoInListOrderPutsTheNamesBackAtTheirPlaces)
{
    const struct
    {
        const char *what;
        const char *commands;
        QStringList takenBack;
        QStringList shownAgain;
        int left; // calls still to take back
        QStringList next; // the calls after
    } cases[] = {
        {"a call", "c c u", {"b"}, {"a"}, 1, {"b", "c", "d", "a"}},
        {"two calls, to the run's first", "c c u u", {"b", "a"}, {"a", "-"}, 0, {"a", "b"}},
        {"a call after one taken back", "c c u c u", {"b", "b"}, {"a", "a"}, 1, {"b", "c"}},
        {"a pick", "c p2 u", {"b\nc"}, {"a"}, 1, {"b", "c", "d", "a"}},
        {"the call that ended the round", "c c c c u", {"d"}, {"c"}, 3, {"d", "a", "b"}},
        {"a pick past the round's end", "p3 p3 u", {"d\na\nb"}, {"a\nb\nc"}, 1, {"d", "a", "b", "c", "d"}},
        {"not past the round's start", "c c c c c u u u", {"a"}, {"d"}, 0, {"a", "b"}},
        {"nothing called", "u", {}, {}, 0, {"a", "b"}},
    };
    settings.listOrder = true;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        roll.clear(); // the run's calls before are another case's
        useNames({"a", "b", "c", "d"});
        takenBack.clear();
        shownAgain.clear();
        run(QString::fromUtf8(c.commands));
        EXPECT_EQ(takenBack, c.takenBack);
        EXPECT_EQ(shownAgain, c.shownAgain);
        EXPECT_EQ(roll.callsToTakeBack(), c.left);
        EXPECT_EQ(call(int(c.next.size())), c.next);
    }
}

// In a shuffled round a name taken back is among those still to come: the
// calls that stand and the rest of the round hold every name once.
TEST_F(RollCallTest, UndoInAShuffledRoundPutsTheNamesAmongThoseToCome)
{
    const QStringList names{"a", "b", "c", "d", "e", "f"};
    const struct
    {
        const char *what;
        const char *commands;
        int standing; // names called in the round after the undos
    } cases[] = {
        {"a call", "c c c u", 2},
        {"two calls", "c c c u u", 1},
        {"a pick", "c p3 u", 1},
        {"the call that ended the round", "c c c c c c u", 5},
        {"a pick past the round's end", "p4 p4 u", 4},
        {"not past the round's start", "c c c c c c c u u", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        useNames(names);
        shownNames.clear();
        run(QString::fromUtf8(c.commands));
        // What stands: the calls shown, less those taken back (the last).
        QStringList standing = shownNames.mid(0, shownNames.size() - takenBack.size()).join('\n').split('\n');
        takenBack.clear();
        standing = standing.mid(standing.size() - c.standing);
        QStringList round = standing + call(int(names.size()) - c.standing);
        round.sort();
        EXPECT_EQ(round, names);
        EXPECT_EQ(roll.position(), 0) << "the round ended with its last name";
    }
}

// Only calls take back: a new order, a list read again, a round carried
// over or the list emptied leave nothing to take back.
TEST_F(RollCallTest, AChangedOrderLeavesNothingToTakeBack)
{
    const struct
    {
        const char *what;
        std::function<void(RollCall &, const QString &list)> change;
    } cases[] = {
        {"reorder", [](RollCall &roll, const QString &) { roll.reorder(); }},
        {"reload", [](RollCall &roll, const QString &list) { roll.reload(list); }},
        {"round carried over",
         [](RollCall &roll, const QString &) {
             const rollcall::SavedRound round = roll.round();
             roll.continueRound(round.names, round.called);
         }},
        {"cleared and loaded",
         [](RollCall &roll, const QString &list) {
             roll.clear();
             roll.load(list);
         }},
    };
    settings.listOrder = true;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        useNames({"a", "b", "c"});
        call(2);
        ASSERT_EQ(roll.callsToTakeBack(), 2);
        c.change(roll, dir.file("data.bak"));
        const int position = roll.position();
        takenBack.clear();
        roll.undo();
        EXPECT_EQ(roll.callsToTakeBack(), 0);
        EXPECT_TRUE(takenBack.isEmpty());
        EXPECT_EQ(roll.position(), position);
    }
}

// Undo during a flash stops the flash and nothing else: the call it led to
// never shows, and the call before it stays called. The next call flashes
// from the start.
TEST_F(RollCallTest, UndoDuringAFlashStopsTheFlashOnly)
{
    settings.flashBeforeCall = true;
    settings.listOrder = true;
    useNames({"a", "b", "c"});
    roll.call();
    ASSERT_TRUE(roll.isFlashing());
    EXPECT_TRUE(roll.canUndo());
    roll.undo();
    EXPECT_FALSE(roll.isFlashing()) << "also with no call to take back";
    EXPECT_FALSE(roll.canUndo());
    EXPECT_EQ(cancelledFlashes, QStringList{"-"});

    roll.call();
    for (int tick = 0; tick < RollCall::kFlashTicks; ++tick)
        roll.flashTick();
    ASSERT_EQ(shownNames, QStringList{"a"});

    roll.call();
    roll.flashTick();
    roll.undo();
    EXPECT_FALSE(roll.isFlashing());
    EXPECT_EQ(cancelledFlashes, (QStringList{"-", "a"}));
    EXPECT_TRUE(takenBack.isEmpty()) << "the call before stays";
    EXPECT_EQ(roll.position(), 1);
    EXPECT_EQ(roll.callsToTakeBack(), 1);
    roll.call();
    for (int tick = 1; tick < RollCall::kFlashTicks; ++tick)
        roll.flashTick();
    EXPECT_TRUE(roll.isFlashing()) << "the next call flashes from the start";
    roll.flashTick();
    EXPECT_EQ(shownNames, (QStringList{"a", "b"}));
}

// A call that passed over an absent name changed the order, but not the
// round: the calls before it can still be taken back, and the absent name
// keeps its turn.
TEST_F(RollCallTest, UndoGoesBackPastCallsThatPassedAnAbsentName)
{
    settings.listOrder = true;
    useNames({"a", "b", "c", "d"});
    setAbsent({"b"});
    EXPECT_EQ(call(3), (QStringList{"a", "c", "d"}));
    EXPECT_EQ(roll.callsToTakeBack(), 3);
    run(QStringLiteral("u u"));
    EXPECT_EQ(takenBack, (QStringList{"d", "c"}));
    EXPECT_EQ(roll.callsToTakeBack(), 1);
    setAbsent({});
    EXPECT_EQ(call(4), (QStringList{"b", "c", "d", "a"}));
}
