#include "rollcall/call_order.h"

#include <bit>
#include <numeric>

namespace rollcall {

namespace {

// Counts of still-free positions, with "find the k-th free one" in O(log n).
class FreePositions
{
public:
    explicit FreePositions(int n)
        : m_tree(static_cast<std::size_t>(n) + 1, 0)
        , m_topBit(n > 0 ? std::bit_floor(static_cast<unsigned>(n)) : 0)
    {
        // Linear build: every position starts free.
        for (int i = 1; i <= n; ++i) {
            m_tree[i] += 1;
            const int parent = i + (i & -i);
            if (parent <= n)
                m_tree[parent] += m_tree[i];
        }
    }

    // Removes and returns the k-th (0-based) free position.
    int take(int k)
    {
        const int n = static_cast<int>(m_tree.size()) - 1;
        int pos = 0;
        for (unsigned step = m_topBit; step != 0; step >>= 1) {
            const int next = pos + static_cast<int>(step);
            if (next <= n && m_tree[next] <= k) {
                pos = next;
                k -= m_tree[next];
            }
        }
        for (int i = pos + 1; i <= n; i += i & -i)
            m_tree[i] -= 1;
        return pos; // tree index pos+1 is position pos
    }

private:
    std::vector<int> m_tree;
    unsigned m_topBit;
};

} // namespace

CallOrderList shuffledOrder(int n, RandomGenerator &generator)
{
    CallOrderList order;
    order.reserve(static_cast<std::size_t>(n));
    FreePositions free(n);
    for (int r = n; r >= 1; --r) {
        const auto k = static_cast<int>(generator.draw(static_cast<std::uint32_t>(r)));
        order.push_back(free.take(k));
    }
    return order;
}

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
