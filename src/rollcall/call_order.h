#pragma once

#include "rollcall/random_generator.h"

#include <vector>

namespace rollcall {

using CallOrderList = std::vector<int>;

// The order of calling for one cycle over n names: positions 0 .. n-1 in list
// order, or shuffled. The shuffle reseeds the generator, then for r = n .. 1
// takes the k-th (k = draw(r)) of the positions not yet taken. The k-th
// remaining position is found in a Fenwick tree, so a million names cost
// O(n log n) instead of the quadratic removal from the middle of a list.
CallOrderList makeCallOrder(int n, bool listOrder, RandomGenerator &generator);

// The shuffle for an already seeded generator (separate so it can be
// compared with the plain removal algorithm for any generator state).
CallOrderList shuffledOrder(int n, RandomGenerator &generator);

} // namespace rollcall
