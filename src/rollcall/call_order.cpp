/*
 * Gives a round its calling order; list order returns early and leaves the generator's state as it
 * was.
 */
#include "rollcall/call_order.h"

#include <numeric>

namespace rollcall {

CallOrderList makeCallOrder(int n, bool listOrder, RandomGenerator &generator)
{
    if (listOrder) {
        CallOrderList order(static_cast<std::size_t>(n));
        std::iota(order.begin(), order.end(), 0);
        return order;
    }
    generator.reseed();
    return shuffledOrder(n, generator);
}

} // namespace rollcall
