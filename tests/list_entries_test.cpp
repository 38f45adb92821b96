// The lines of a list told apart, and which of them stay the same pupils
// through an edit.
#include "rollcall/list_entries.h"

#include <QHash>

#include <gtest/gtest.h>

using rollcall::ListEntries;
using rollcall::NameList;

namespace {

NameList listOf(const char *lines)
{
    return NameList(QString::fromUtf8(lines).split(u' ', Qt::SkipEmptyParts));
}

} // namespace

// Each line of a name is its own entry; occurrence 0 is every line of it,
// and an occurrence the list does not have marks nothing.
TEST(ListEntriesTest, EntriesAreLinesOfTheirName)
{
    const NameList names = listOf("a w b w c w");
    EXPECT_EQ(rollcall::entriesFlagged(names, {{"w", 1}, {"w", 3}, {"c", 1}}),
              (std::vector<bool>{false, true, false, false, true, true}));
    EXPECT_EQ(rollcall::entriesFlagged(names, {{"w", 0}}), (std::vector<bool>{false, true, false, true, false, true}));
    EXPECT_EQ(rollcall::entriesFlagged(names, {{"w", 4}, {"x", 1}}), std::vector<bool>(6));
    EXPECT_EQ(rollcall::flaggedEntries(names, {false, false, false, true, true, true}),
              (ListEntries{{"w", 2}, {"c", 1}, {"w", 3}}));
    EXPECT_TRUE(rollcall::flaggedEntries(names, std::vector<bool>(6)).isEmpty());
}

// Where each line of the list before stands after the edit (-1: gone).
TEST(ListEntriesTest, AnEditKeepsEachLinesPupil)
{
    struct Case
    {
        const char *what;
        const char *before;
        const char *after;
        std::vector<int> moved;
    };
    const Case cases[] = {
        {"unchanged", "a w b w", "a w b w", {0, 1, 2, 3}},
        {"a line of the name added before", "a w b w", "w a w b w", {1, 2, 3, 4}},
        {"a line of the name removed", "a w b w c w", "a b w c w", {0, -1, 1, 2, 3, 4}},
        {"another line removed", "a w b w", "a w w", {0, 1, -1, 2}},
        {"a line added and another removed", "a w b w c w", "w a w w c w", {1, 2, -1, 3, 4, 5}},
        {"a line moved", "a b c d", "b c d a", {3, 0, 1, 2}},
        {"sorted", "c w a w b", "a b c w w", {2, 3, 0, 4, 1}},
        {"a name corrected", "a b c", "a x c", {0, -1, 2}},
        {"emptied", "a w", "", {-1, -1}},
        {"from nothing", "", "a", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rollcall::matchEntries(listOf(c.before), listOf(c.after)), c.moved);
    }
}

// Lists too changed for a quick diff are paired by their texts: every line
// still there is found, each once.
TEST(ListEntriesTest, ListsChangedEverywherePairByText)
{
    QStringList before;
    QStringList after;
    for (int i = 0; i < 5000; ++i) {
        before.append(QString::number(i % 2000));
        after.append(QString::number((i * 7919) % 2000 + (i % 5 == 0 ? 10000 : 0)));
    }
    const std::vector<int> moved = rollcall::matchEntries(NameList(before), NameList(after));
    std::vector<bool> taken(std::size_t(after.size()));
    for (std::size_t i = 0; i < moved.size(); ++i) {
        if (moved[i] < 0)
            continue;
        EXPECT_EQ(after[moved[i]], before[qsizetype(i)]);
        EXPECT_FALSE(taken[std::size_t(moved[i])]);
        taken[std::size_t(moved[i])] = true;
    }
    // As many as a text has lines in both lists.
    QHash<QString, int> lines;
    for (const QString &name : after)
        ++lines[name];
    qsizetype kept = 0;
    for (const QString &name : before)
        kept += lines[name]-- > 0 ? 1 : 0;
    EXPECT_EQ(std::count(taken.begin(), taken.end(), true), kept);
}
