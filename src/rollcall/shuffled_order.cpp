#include "rollcall/shuffled_order.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

// Removing the k-th free position from the middle of a list is quadratic, and
// a Fenwick tree misses the cache at every level of every step. Here the free
// positions are bits of 64-bit words under a tree of nodes with 16 lanes; a
// lane holds how many free positions of the node lie before that child. The
// k-th free position lies in the last child whose lane is <= k, and taking it
// decrements exactly the lanes > k: one vector compare finds the child and
// gives the update.
//
// The draws do not depend on what is taken, so the draw goes level by level:
// a pass moves every step one level down, in draw order, so each node sees its
// steps in the order of the direct algorithm. Within a pass consecutive steps
// rarely share a node and the processor overlaps them; descending all levels
// per step was twice as slow. Between passes order[t] holds step t's node
// start plus its rank within the node.

namespace rollcall {

namespace {

constexpr int kWordShift = 6; // a word holds 64 positions
constexpr int kFanShift = 4; // a node has 16 children
constexpr int kLanes = 16;
constexpr int kNarrowShift = 16; // 16-bit lanes count up to 2^16 positions

// Nodes over at most 2^16 positions count in 16-bit lanes: half the work.
template <class Lane>
struct alignas(kLanes * sizeof(Lane)) Node
{
    Lane lane[kLanes]; // count - kBias, so that a signed compare orders counts
};

template <class Lane>
constexpr std::int64_t kBias = std::int64_t{1} << (8 * sizeof(Lane) - 1);

// A level of nodes over 2^capShift positions each, with every position free.
template <class Lane>
std::vector<Node<Lane>> freeNodes(int n, int capShift, int childShift)
{
    const int children = 1 << (capShift - childShift);
    std::vector<Node<Lane>> nodes(static_cast<std::size_t>((n - 1) >> capShift) + 1);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        std::int64_t before = 0;
        for (int j = 0; j < kLanes; ++j) {
            nodes[i].lane[j] = static_cast<Lane>(before - kBias<Lane>);
            const std::int64_t start = (static_cast<std::int64_t>(i) << capShift) + (std::int64_t{j} << childShift);
            if (j < children)
                before += std::clamp<std::int64_t>(n - start, 0, std::int64_t{1} << childShift);
        }
    }
    return nodes;
}

#if defined(__SSE2__)
// A node's lanes in vector registers.
template <class Lane>
struct Counts
{
    __m128i vector[kLanes * sizeof(Lane) / 16];
};

template <class Lane>
Counts<Lane> load(const Node<Lane> &node)
{
    Counts<Lane> counts;
    for (std::size_t i = 0; i < std::size(counts.vector); ++i)
        counts.vector[i] = _mm_load_si128(reinterpret_cast<const __m128i *>(node.lane) + i);
    return counts;
}

template <class Lane>
void store(Node<Lane> &node, const Counts<Lane> &counts)
{
    for (std::size_t i = 0; i < std::size(counts.vector); ++i)
        _mm_store_si128(reinterpret_cast<__m128i *>(node.lane) + i, counts.vector[i]);
}

// Decrements the lanes greater than key and returns the last lane not
// greater: one compare gives both.
template <class Lane>
[[gnu::always_inline]] inline int findChild(Counts<Lane> &counts, Lane key)
{
    constexpr bool narrow = sizeof(Lane) == 2;
    const __m128i keys = narrow ? _mm_set1_epi16(key) : _mm_set1_epi32(key);
    // One bit per byte of the lanes, and a stop bit past 16 narrow lanes.
    std::uint64_t greaterBits = narrow ? std::uint64_t{1} << 32 : 0;
    for (std::size_t i = 0; i < std::size(counts.vector); ++i) {
        __m128i &vector = counts.vector[i];
        const __m128i greater = narrow ? _mm_cmpgt_epi16(vector, keys) : _mm_cmpgt_epi32(vector, keys); // -1 or 0
        greaterBits |= std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(greater))} << (16 * i);
        vector = narrow ? _mm_add_epi16(vector, greater) : _mm_add_epi32(vector, greater);
    }
    return std::countr_zero(greaterBits) / static_cast<int>(sizeof(Lane)) - 1;
}
#else
template <class Lane>
using Counts = Node<Lane>;

template <class Lane>
Counts<Lane> load(const Node<Lane> &node)
{
    return node;
}

template <class Lane>
void store(Node<Lane> &node, const Counts<Lane> &counts)
{
    node = counts;
}

template <class Lane>
int findChild(Counts<Lane> &counts, Lane key)
{
    int child = -1;
    for (Lane &lane : counts.lane) {
        const bool greater = lane > key;
        child += !greater;
        lane = static_cast<Lane>(lane - greater);
    }
    return child;
}
#endif

// Takes the k-th free position below a node, whose lanes are in counts and
// (as before this step) in node; returns the child and makes k the rank
// within it.
template <class Lane>
[[gnu::always_inline]] inline int takeChild(Counts<Lane> &counts, const Node<Lane> &node, std::int32_t &k)
{
    const int child = findChild(counts, static_cast<Lane>(k - kBias<Lane>));
    k -= static_cast<std::int32_t>(node.lane[child] + kBias<Lane>); // lanes before the child are unchanged
    return child;
}

int childStep(std::uint32_t nodeStart, int child, int childShift, std::int32_t k)
{
    return static_cast<int>(nodeStart | static_cast<std::uint32_t>(child) << childShift |
                            static_cast<std::uint32_t>(k));
}

// The first pass: draws every step and takes it through the root. Every step
// touches the root, so its counts stay in registers rather than make each step
// wait on the previous one's store; the copy in memory is for reading a lane.
template <class Lane>
void drawThroughRoot(int n, int capShift, RandomGenerator &generator, CallOrderList &order)
{
    const int childShift = std::max(kWordShift, capShift - kFanShift);
    Node<Lane> root = freeNodes<Lane>(n, capShift, childShift).front();
    Counts<Lane> counts = load(root);
    for (int t = 0; t < n; ++t) {
        auto k = static_cast<std::int32_t>(generator.draw(static_cast<std::uint32_t>(n - t)));
        const int child = takeChild(counts, root, k);
        store(root, counts);
        order[static_cast<std::size_t>(t)] = childStep(0, child, childShift, k);
    }
}

// One pass: moves every step from its node over 2^capShift positions to the
// child holding its position.
template <class Lane>
void descend(int n, int capShift, CallOrderList &order)
{
    const int childShift = std::max(kWordShift, capShift - kFanShift);
    std::vector<Node<Lane>> nodes = freeNodes<Lane>(n, capShift, childShift);
    const std::uint32_t rankMask = (std::uint32_t{1} << capShift) - 1;
    for (int &step : order) {
        const auto start = static_cast<std::uint32_t>(step) & ~rankMask;
        auto k = static_cast<std::int32_t>(static_cast<std::uint32_t>(step) & rankMask);
        Node<Lane> &node = nodes[start >> capShift];
        Counts<Lane> counts = load(node);
        const int child = takeChild(counts, node, k);
        store(node, counts);
        step = childStep(start, child, childShift, k);
    }
}

// Bit index of each set bit of a byte, by rank.
constexpr auto kBitInByte = [] {
    std::array<std::array<std::uint8_t, 8>, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        unsigned rank = 0;
        for (std::uint8_t bit = 0; bit < 8; ++bit)
            if (byte >> bit & 1u)
                table[byte][rank++] = bit;
    }
    return table;
}();

// The k-th set bit of a word: bits per byte, their running sums by one
// multiply, the byte by comparing k with all eight sums at once, then a table.
int selectBitPortable(std::uint64_t word, unsigned k)
{
    constexpr std::uint64_t ones = 0x0101010101010101;
    std::uint64_t counts = word - ((word >> 1) & 0x5555555555555555);
    counts = (counts & 0x3333333333333333) + ((counts >> 2) & 0x3333333333333333);
    counts = (counts + (counts >> 4)) & 0x0F0F0F0F0F0F0F0F;
    const std::uint64_t sums = counts * ones; // byte i: bits in bytes 0 .. i
    const std::uint64_t atMost = ((k * ones) | (ones << 7)) - sums; // high bit: sum <= k
    const auto byte = static_cast<unsigned>((((atMost >> 7) & ones) * ones) >> 56);
    const auto before = static_cast<unsigned>((sums << 8) >> (8 * byte)) & 0xFFu;
    return static_cast<int>(8 * byte + kBitInByte[(word >> (8 * byte)) & 0xFFu][k - before]);
}

// The last pass: takes each step's position from its word of free bits.
template <class SelectBit>
[[gnu::always_inline]] inline void takePositions(int n, SelectBit selectBit, CallOrderList &order)
{
    std::vector<std::uint64_t> words((static_cast<std::size_t>(n) + 63) / 64, ~std::uint64_t{0});
    if (n % 64 != 0)
        words.back() = (std::uint64_t{1} << (n % 64)) - 1;
    for (int &step : order) {
        const auto start = static_cast<std::uint32_t>(step) & ~63u;
        std::uint64_t &word = words[start >> kWordShift];
        const int bit = selectBit(word, static_cast<std::uint32_t>(step) & 63u);
        word &= ~(std::uint64_t{1} << bit);
        step = static_cast<int>(start | static_cast<std::uint32_t>(bit));
    }
}

void takePositionsPortable(int n, CallOrderList &order)
{
    takePositions(n, selectBitPortable, order);
}

#if defined(__x86_64__) && defined(__GNUC__)
// Compiled for BMI2, called only where the processor has it.
__attribute__((target("bmi,bmi2"))) void takePositionsPdep(int n, CallOrderList &order)
{
    const auto selectBit = [](std::uint64_t word, unsigned k) __attribute__((target("bmi,bmi2")))
    {
        return std::countr_zero(_pdep_u64(std::uint64_t{1} << k, word));
    };
    takePositions(n, selectBit, order);
}

bool hasFastPdep()
{
    // Zen 1 and 2 (AMD family 17h) run pdep in microcode, slower than the
    // portable walk.
    static const bool fast = __builtin_cpu_supports("bmi2") && !__builtin_cpu_is("amdfam17h");
    return fast;
}
#endif

} // namespace

CallOrderList shuffledOrder(int n, RandomGenerator &generator, [[maybe_unused]] BitSelect bitSelect)
{
    CallOrderList order(static_cast<std::size_t>(std::max(n, 0)));
    if (n <= 0)
        return order;
    int capShift = std::max(kWordShift, static_cast<int>(std::bit_width(static_cast<unsigned>(n - 1))));
    if (capShift == kWordShift) { // one word: no nodes
        for (int t = 0; t < n; ++t)
            order[static_cast<std::size_t>(t)] = static_cast<int>(generator.draw(static_cast<std::uint32_t>(n - t)));
    } else if (capShift > kNarrowShift) {
        drawThroughRoot<std::int32_t>(n, capShift, generator, order);
    } else {
        drawThroughRoot<std::int16_t>(n, capShift, generator, order);
    }
    for (capShift -= kFanShift; capShift > kWordShift; capShift -= kFanShift) {
        if (capShift > kNarrowShift)
            descend<std::int32_t>(n, capShift, order);
        else
            descend<std::int16_t>(n, capShift, order);
    }
#if defined(__x86_64__) && defined(__GNUC__)
    if (bitSelect == BitSelect::Fastest && hasFastPdep()) {
        takePositionsPdep(n, order);
        return order;
    }
#endif
    takePositionsPortable(n, order);
    return order;
}

} // namespace rollcall
