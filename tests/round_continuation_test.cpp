// A round carried over to a list that changed between two lessons.
#include "rollcall/round_continuation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using rollcall::continueRound;
using rollcall::NameList;
using rollcall::RandomGenerator;
using rollcall::RoundPlace;

namespace {

QStringList namesAt(const NameList &names, const RoundPlace &place, int from, int to)
{
    QStringList result;
    for (int i = from; i < to; ++i)
        result.append(names[place.order[std::size_t(i)]]);
    return result;
}

bool isPermutation(const rollcall::CallOrderList &order, int n)
{
    rollcall::CallOrderList sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < n; ++i)
        if (sorted.size() != std::size_t(n) || sorted[std::size_t(i)] != i)
            return false;
    return true;
}

struct ShuffledCase
{
    const char *what;
    QStringList round;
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
    RandomGenerator generator;
    const RoundPlace place = continueRound(NameList(c.round), c.called, list, false, generator);

    ASSERT_TRUE(isPermutation(place.order, int(list.size())));
    EXPECT_EQ(place.position, c.calledPart.size());
    EXPECT_EQ(namesAt(list, place, 0, place.position), c.calledPart);
    // The round's names to come keep their order; the added ones are what
    // is left between them.
    QStringList rest = namesAt(list, place, place.position, int(list.size()));
    qsizetype from = 0;
    for (const QString &name : c.toCome) {
        from = rest.indexOf(name, from);
        ASSERT_GE(from, 0) << name.toStdString();
        rest.removeAt(from);
    }
    rest.sort();
    QStringList added = c.added;
    added.sort();
    EXPECT_EQ(rest, added);
}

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
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// In list order the order stays the list's, and calling goes on at the first
// name still to come, or after the last called name the list still has.
TEST(ListOrderRound, GoesOnAtTheNextName)
{
    const struct
    {
        QStringList round;
        int called;
        QStringList list;
        int position;
    } cases[] = {
        {{"甲", "乙", "丙", "丁"}, 2, {"甲", "乙", "丙", "丁"}, 2},
        {{"甲", "乙", "丙", "丁"}, 2, {"甲", "戊", "乙", "丙", "丁"}, 3}, // added before: the next is still 丙
        {{"甲", "乙", "丙", "丁"}, 2, {"甲", "乙", "丁"}, 2}, // the next one removed
        {{"甲", "乙", "丙", "丁"}, 2, {"甲", "乙", "戊"}, 2}, // all to come removed: after 乙
        {{"甲", "乙", "丙"}, 3, {"甲", "乙", "丙"}, 3}, // the round was over
        {{"甲", "乙"}, 0, {"子", "丑"}, 0},
    };
    for (const auto &c : cases) {
        RandomGenerator generator;
        const RoundPlace place = continueRound(NameList(c.round), c.called, NameList(c.list), true, generator);
        SCOPED_TRACE(c.list.join(' ').toStdString());
        EXPECT_EQ(place.position, c.position);
        ASSERT_EQ(place.order.size(), std::size_t(c.list.size()));
        for (std::size_t i = 0; i < place.order.size(); ++i)
            EXPECT_EQ(place.order[i], int(i));
    }
}

// A new name may come at any place of the part still to come, first and last
// included, not always at its end.
TEST(ShuffledRoundAdded, JoinsAtRandomPlaces)
{
    const NameList round({"甲", "乙", "丙", "丁", "戊"});
    const NameList list({"甲", "乙", "丙", "丁", "戊", "新"});
    std::set<int> places;
    RandomGenerator generator;
    for (int seed = 0; seed < 200; ++seed) {
        generator.setState(std::uint32_t(seed) * 2654435761u);
        const RoundPlace place = continueRound(round, 1, list, false, generator);
        const auto at = std::find(place.order.begin(), place.order.end(), 5) - place.order.begin();
        places.insert(int(at) - place.position);
    }
    EXPECT_EQ(places, (std::set<int>{0, 1, 2, 3, 4}));
}
