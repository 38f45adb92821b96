#pragma once

#include "rollcall/random_generator.h"

#include <vector>

namespace rollcall {

using CallOrderList = std::vector<int>;

// How the shuffle finds the k-th free position inside a 64-bit word: the
// processor's bit-deposit instruction where it has a fast one, or a portable
// table walk. Both give the same order; tests run both.
enum class BitSelect
{
    Fastest,
    Portable
};

// The shuffle for an already seeded generator: for r = n .. 1 it takes the
// k-th (k = draw(r)) of the positions not yet taken. Gives the same order as
// removing entries from the middle of a list, in O(n log n).
CallOrderList shuffledOrder(int n, RandomGenerator &generator, BitSelect bitSelect = BitSelect::Fastest);

} // namespace rollcall
