#pragma once

#include "rollcall/shuffled_order.h"

namespace rollcall {

// The order of calling for one cycle over n names: positions 0 .. n-1 in list
// order, or shuffled (the generator is reseeded, then shuffledOrder).
CallOrderList makeCallOrder(int n, bool listOrder, RandomGenerator &generator);

} // namespace rollcall
