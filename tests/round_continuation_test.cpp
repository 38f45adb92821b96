// A round carried over to a list that changed between two lessons.
#include "rollcall/round_continuation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

using rollcall::continueRound;
using rollcall::NameList;
using rollcall::RandomGenerator;
using rollcall::RoundPlace;

namespace {

// Maps the calling positions from `from` up to but not including `to` through place.order to the
// names themselves, so that a place can be compared with plain name lists. With the order {2, 0,
// 1, 3} over 甲 乙 丙 丁, the positions 0 to 2 give 丙, 甲. The tests assert the permutation first, so
// that the positions read here exist.
QStringList namesAt(const NameList &names, const RoundPlace &place, int from, int to)
{
    QStringList result;
    for (int i = from; i < to; ++i)
        result.append(names[place.order[std::size_t(i)]]);
    return result;
}

// True when the order holds each index from 0 to n - 1 once. Sorting a copy turns that into a
// comparison with i: {0, 3, 1, 1} sorts to {0, 1, 1, 3} and fails at i = 2.
bool isPermutation(const rollcall::CallOrderList &order, int n)
{
    rollcall::CallOrderList sorted = order;
    std::sort(sorted.begin(), sorted.end());
    // The size is compared before the element is read, so an order that is too short is refused
    // without reading past its end.
    for (int i = 0; i < n; ++i)
        if (sorted.size() != std::size_t(n) || sorted[std::size_t(i)] != i)
            return false;
    return true;
}

// One round, its first `called` names called, carried over to `list`. The last three fields
// together hold exactly the names of `list`: "a name added" has 2 called, 2 to come and 1 added
// for a list of 5. A new row must keep that sum.
struct ShuffledCase
{
    const char *what;
    QStringList round;
    // May be larger than the round: with 9 for a round of two, both names count as called.
    int called;
    QStringList list;
    QStringList calledPart; // the names counted as called, in calling order
    QStringList toCome; // the round's names still to come, in order
    QStringList added; // the list's names that join the part to come
};

class ShuffledRound : public ::testing::TestWithParam<ShuffledCase>
{
};

} // namespace

TEST_P(ShuffledRound, GoesOnWithTheNamesNotYetCalled)
{
    const ShuffledCase &c = GetParam();
    const NameList list(c.list);
    // Its state is left as it comes, since the checks below hold wherever the added names are put.
    RandomGenerator generator;
    const RoundPlace place = continueRound(NameList(c.round), c.called, list, false, generator);

    ASSERT_TRUE(isPermutation(place.order, int(list.size())));
    // The position counts the called names that the list still has, not the round's own count:
    // with 丙 and 甲 called and 丙 removed it is 1.
    EXPECT_EQ(place.position, c.calledPart.size());
    EXPECT_EQ(namesAt(list, place, 0, place.position), c.calledPart);
    // The round's names to come keep their order; the added ones are what
    // is left between them.
    QStringList rest = namesAt(list, place, place.position, int(list.size()));
    // Where the search for the next name starts. Removing a found name moves the later ones up by
    // one, so the same index goes on right behind it: in 戊 乙 丁, 乙 is found at 1 and removed, then
    // 丁 is found at 1 too, and 戊 is left. A name that comes too early is not found, and the
    // assertion stops before removeAt gets -1.
    qsizetype from = 0;
    for (const QString &name : c.toCome) {
        from = rest.indexOf(name, from);
        ASSERT_GE(from, 0) << name.toStdString();
        rest.removeAt(from);
    }
    // The added names have no fixed order among themselves, so both sides are sorted; a name that
    // is there twice still has to be matched twice.
    rest.sort();
    QStringList added = c.added;
    added.sort();
    EXPECT_EQ(rest, added);
}

// Equal names are told apart by their number. With 王伟 twice in the round and one of them called, a
// list with three has one called, one to come and one added.
INSTANTIATE_TEST_SUITE_P(
    ListChanges, ShuffledRound,
    ::testing::Values(
        ShuffledCase{
            "unchanged", {"丙", "甲", "乙", "丁"}, 2, {"甲", "乙", "丙", "丁"}, {"丙", "甲"}, {"乙", "丁"}, {}},
        ShuffledCase{
            "a name to come removed", {"丙", "甲", "乙", "丁"}, 2, {"甲", "乙", "丙"}, {"丙", "甲"}, {"乙"}, {}},
        ShuffledCase{
            "a called name removed", {"丙", "甲", "乙", "丁"}, 2, {"甲", "乙", "丁"}, {"甲"}, {"乙", "丁"}, {}},
        ShuffledCase{"a name added",
                     {"丙", "甲", "乙", "丁"},
                     2,
                     {"甲", "乙", "戊", "丙", "丁"},
                     {"丙", "甲"},
                     {"乙", "丁"},
                     {"戊"}},
        ShuffledCase{
            "list reordered", {"丙", "甲", "乙", "丁"}, 1, {"丁", "丙", "乙", "甲"}, {"丙"}, {"甲", "乙", "丁"}, {}},
        ShuffledCase{"one of two equal names called",
                     {"王伟", "李娜", "王伟"},
                     1,
                     {"王伟", "王伟", "李娜"},
                     {"王伟"},
                     {"李娜", "王伟"},
                     {}},
        ShuffledCase{
            "one of two equal names removed", {"王伟", "李娜", "王伟"}, 1, {"王伟", "李娜"}, {"王伟"}, {"李娜"}, {}},
        ShuffledCase{"a third equal name added",
                     {"王伟", "李娜", "王伟"},
                     1,
                     {"王伟", "王伟", "李娜", "王伟"},
                     {"王伟"},
                     {"李娜", "王伟"},
                     {"王伟"}},
        ShuffledCase{"every name of the list called", {"甲", "乙", "丙"}, 2, {"甲", "乙"}, {"甲", "乙"}, {}, {}},
        ShuffledCase{"a new class", {"甲", "乙"}, 1, {"子", "丑"}, {}, {}, {"子", "丑"}},
        ShuffledCase{"a called count beyond the round", {"甲", "乙"}, 9, {"甲", "乙", "丙"}, {"甲", "乙"}, {}, {"丙"}},
        ShuffledCase{"an empty list", {"甲", "乙"}, 1, {}, {}, {}, {}}),
    [](const auto &info) {
        // GoogleTest takes only letters, digits and underscores in a test's name. These labels
        // hold letters and spaces, so replacing the spaces is enough.
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

namespace {

// Needs no field for added names: in list order their places are fixed, so they stand in toCome
// where they are called.
struct ListOrderCase
{
    const char *what;
    QStringList round;
    int called;
    QStringList list;
    QStringList calledPart; // the names counted as called, in calling order
    QStringList toCome; // the names still to come, in calling order
};

class ListOrderRound : public ::testing::TestWithParam<ListOrderCase>
{
};

} // namespace

// In list order the entries of the list not yet called in the round come
// next, in list order, wherever lines were added or moved; the called ones
// wait for the next round.
TEST_P(ListOrderRound, CallsTheNamesNotYetCalledInListOrder)
{
    const ListOrderCase &c = GetParam();
    const NameList list(c.list);
    RandomGenerator generator;
    const RoundPlace place = continueRound(NameList(c.round), c.called, list, true, generator);

    ASSERT_TRUE(isPermutation(place.order, int(list.size())));
    // This also checks the position itself, since a range of another length differs from
    // calledPart.
    EXPECT_EQ(namesAt(list, place, 0, place.position), c.calledPart);
    EXPECT_EQ(namesAt(list, place, place.position, int(list.size())), c.toCome);
}

const QStringList kFour{"甲", "乙", "丙", "丁"};

// Called names use up one equal line each. In 甲 甲 乙 丙 丁 with 甲 and 乙 called, one 甲 is used up and
// the other is still to come, before 丙.
INSTANTIATE_TEST_SUITE_P(
    ListChanges, ListOrderRound,
    ::testing::Values(
        ListOrderCase{"unchanged", kFour, 2, kFour, {"甲", "乙"}, {"丙", "丁"}},
        ListOrderCase{
            "added before the position", kFour, 2, {"戊", "甲", "乙", "丙", "丁"}, {"甲", "乙"}, {"戊", "丙", "丁"}},
        ListOrderCase{"added right after the last called",
                      kFour,
                      2,
                      {"甲", "乙", "戊", "丙", "丁"},
                      {"甲", "乙"},
                      {"戊", "丙", "丁"}},
        ListOrderCase{
            "added after the position", kFour, 2, {"甲", "乙", "丙", "丁", "戊"}, {"甲", "乙"}, {"丙", "丁", "戊"}},
        ListOrderCase{
            "a called line moved after the position", kFour, 2, {"甲", "丙", "乙", "丁"}, {"甲", "乙"}, {"丙", "丁"}},
        ListOrderCase{
            "a line to come moved to the top", kFour, 2, {"丁", "甲", "乙", "丙"}, {"甲", "乙"}, {"丁", "丙"}},
        ListOrderCase{
            "a called line duplicated", kFour, 2, {"甲", "乙", "丙", "丁", "乙"}, {"甲", "乙"}, {"丙", "丁", "乙"}},
        ListOrderCase{"a called line duplicated before the position",
                      kFour,
                      2,
                      {"甲", "甲", "乙", "丙", "丁"},
                      {"甲", "乙"},
                      {"甲", "丙", "丁"}},
        ListOrderCase{
            "a line to come duplicated", kFour, 2, {"甲", "乙", "丙", "丙", "丁"}, {"甲", "乙"}, {"丙", "丙", "丁"}},
        ListOrderCase{"one of two equal names called",
                      {"王伟", "李娜", "王伟"},
                      1,
                      {"王伟", "李娜", "王伟"},
                      {"王伟"},
                      {"李娜", "王伟"}},
        ListOrderCase{"the next one removed", kFour, 2, {"甲", "乙", "丁"}, {"甲", "乙"}, {"丁"}},
        ListOrderCase{"a called one removed", kFour, 2, {"乙", "丙", "丁"}, {"乙"}, {"丙", "丁"}},
        ListOrderCase{"all to come removed, one added", kFour, 2, {"甲", "乙", "戊"}, {"甲", "乙"}, {"戊"}},
        ListOrderCase{"the round was over", {"甲", "乙", "丙"}, 3, {"甲", "乙", "丙"}, {"甲", "乙", "丙"}, {}},
        ListOrderCase{"a new class", {"甲", "乙"}, 0, {"子", "丑"}, {}, {"子", "丑"}},
        ListOrderCase{"a shuffled round", {"丙", "甲", "丁", "乙"}, 2, kFour, {"丙", "甲"}, {"乙", "丁"}}),
    [](const auto &info) {
        std::string name = info.param.what;
        // One label here has a comma, so whatever is no letter or digit is replaced. The cast is
        // needed because isalnum is undefined for negative char values.
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

// A new name may come at any place of the part still to come, first and last
// included, not always at its end.
TEST(ShuffledRoundAdded, JoinsAtRandomPlaces)
{
    // One of the five names is called, which leaves four to come and five places for the new name:
    // before, between and after them, 0 to 4.
    const NameList round({"甲", "乙", "丙", "丁", "戊"});
    const NameList list({"甲", "乙", "丙", "丁", "戊", "新"});
    std::set<int> places;
    RandomGenerator generator;
    for (int seed = 0; seed < 200; ++seed) {
        // Fixed states make the 200 draws the same on each run. The product is unsigned and may
        // wrap.
        generator.setState(std::uint32_t(seed) * 2654435761u);
        const RoundPlace place = continueRound(round, 1, list, false, generator);
        // 5 is the index of 新 in the list. Were it absent, find would give the end, 6, and the
        // place 5, which is not in the expected set.
        const auto at = std::find(place.order.begin(), place.order.end(), 5) - place.order.begin();
        places.insert(int(at) - place.position);
    }
    EXPECT_EQ(places, (std::set<int>{0, 1, 2, 3, 4}));
}
