/*
 * Compares the shuffle that makes a call order with a slow but plain algorithm, and checks the
 * generator both draw from. Both start from the same state and must give the same order and end in
 * the same state, so that whatever is drawn afterwards agrees as well. The comparison covers sizes
 * where the shuffle's inner structure changes shape; beyond that, a run only checks that no
 * position is out of range or repeated.
 */
#include "rollcall/call_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>

using namespace rollcall;

namespace {

// The draw written out step by step: remove the k-th entry from the middle
// of the list of remaining positions.
CallOrderList removalOrder(int n, RandomGenerator &generator)
{
    std::vector<int> remaining(static_cast<std::size_t>(n));
    std::iota(remaining.begin(), remaining.end(), 0);
    CallOrderList order;
    // With r entries left, draw(r) gives an index from 0 to r - 1, so it always hits an entry. The
    // last entry is drawn for as well, though there is no choice left, which makes n draws in all.
    // Erasing closes the gap and keeps the rest in order, at a cost that grows with the square of
    // n.
    for (int r = n; r >= 1; --r) {
        const auto k = generator.draw(static_cast<std::uint32_t>(r));
        order.push_back(remaining[k]);
        remaining.erase(remaining.begin() + k);
    }
    return order;
}

// Runs both ways of picking a bit against the removal algorithm.
void expectSameAsRemoval(int n, std::uint32_t state)
{
    RandomGenerator reference;
    reference.setState(state);
    const CallOrderList expected = removalOrder(n, reference);
    for (BitSelect bitSelect : {BitSelect::Fastest, BitSelect::Portable}) {
        // Each way of picking needs a new generator set to the starting state, since the shuffle
        // moves it on.
        RandomGenerator fast;
        fast.setState(state);
        ASSERT_EQ(shuffledOrder(n, fast, bitSelect), expected)
            << "n=" << n << " state=" << state << " portable=" << (bitSelect == BitSelect::Portable);
        // Equal end states show that the shuffle drew as often as the reference.
        EXPECT_EQ(fast.state(), reference.state());
    }
}

} // namespace

TEST(RandomGenerator, DrawFollowsTheLinearCongruentialStep)
{
    RandomGenerator generator;
    EXPECT_EQ(generator.state(), 0u);
    std::uint32_t state = 0;
    // The state becomes state * 134775813 + 1 modulo 2^32, and the result is the upper half of the
    // 64-bit product of state and n, hence below n. From state 0 the first draw gives state 1 and
    // result 0. Without the 64-bit cast the product would lose its upper half. For n = 0 the
    // result is 0, but the state still moves.
    for (std::uint32_t n : {1u, 2u, 10u, 50u, 1000000u, 0xFFFFFFFFu, 0u}) {
        state = state * 134775813u + 1u;
        const auto expected = static_cast<std::uint32_t>((std::uint64_t(state) * n) >> 32);
        EXPECT_EQ(generator.draw(n), expected) << n;
        EXPECT_EQ(generator.state(), state);
    }
}

// Odd ids fall halfway and go to the even neighbour: 3 gives 1.5 and so 2, 5 gives 2.5 and also 2.
// Integer division would give 1 for the 3. The largest id rounds up to 0x80000000.
TEST(RandomGenerator, HalfProcessIdRoundsTiesToEven)
{
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {
        {0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 3}, {7, 4}, {9, 4}, {11, 6}, {0xFFFFFFFF, 0x80000000},
    };
    for (const auto &[pid, half] : cases)
        EXPECT_EQ(RandomGenerator::halfProcessId(pid), half) << pid;
}

TEST(CallOrder, ListOrderIsFileOrder)
{
    RandomGenerator generator;
    EXPECT_EQ(makeCallOrder(4, true, generator), (CallOrderList{0, 1, 2, 3}));
    EXPECT_EQ(generator.state(), 0u) << "list order does not touch the generator";
    EXPECT_TRUE(makeCallOrder(0, true, generator).empty());
}

TEST(CallOrder, ShuffleMatchesTheRemovalAlgorithmForEveryStateAndSize)
{
    // Sizes around a word of 64 positions and around each level of nodes with
    // 16 children; a few random states besides the edge ones.
    std::mt19937 random(2024);
    // The seed is a constant, so a failing state comes up again on the next run.
    const auto randomState = [&] { return static_cast<std::uint32_t>(random()); };
    const std::uint32_t states[] = {
        0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, randomState(), randomState(), randomState()};
    for (int n :
         {0, 1, 2, 3, 7, 50, 63, 64, 65, 127, 128, 129, 255, 256, 257, 1000, 1023, 1024, 1025, 4095, 4096, 4097}) {
        for (std::uint32_t state : states)
            expectSameAsRemoval(n, state);
    }
}

TEST(CallOrder, LargeShuffleMatchesTheRemovalAlgorithm)
{
    // Around 2^14 and 2^16 positions (16-bit counts end there), and beyond.
    std::mt19937 random(11);
    for (int n : {16383, 16385, 20000, 65536, 65537, 100003})
        expectSameAsRemoval(n, static_cast<std::uint32_t>(random()));
}

TEST(CallOrder, ShuffleOfMillionsTakesEveryPositionOnce)
{
    // Two levels of 32-bit counts: too large for the removal algorithm.
    const int n = (1 << 20) + 2;
    RandomGenerator generator;
    generator.setState(7);
    // One mark per position finds a repeat at once, without sorting a million entries.
    std::vector<bool> taken(static_cast<std::size_t>(n));
    for (int position : shuffledOrder(n, generator)) {
        ASSERT_TRUE(position >= 0 && position < n) << position;
        ASSERT_FALSE(taken[static_cast<std::size_t>(position)]) << position;
        taken[static_cast<std::size_t>(position)] = true;
    }
}

TEST(CallOrder, ShuffleTakesEveryPositionOnce)
{
    RandomGenerator generator;
    CallOrderList order = makeCallOrder(500, false, generator);
    std::sort(order.begin(), order.end());
    CallOrderList expected(500);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(order, expected);
}

// With 30 names, equal orders by chance are next to impossible; the test asks only that the five
// are not all the same.
TEST(CallOrder, ShuffleReseedsEachTime)
{
    RandomGenerator generator;
    std::set<CallOrderList> orders;
    for (int i = 0; i < 5; ++i)
        orders.insert(makeCallOrder(30, false, generator));
    EXPECT_GT(orders.size(), 1u);
}
