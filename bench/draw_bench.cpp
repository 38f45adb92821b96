// The shuffled draw against std::shuffle of the same number of positions,
// and the plain removal algorithm it replaces (small sizes only: quadratic).
#include "rollcall/call_order.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

void BM_ShuffledOrder(benchmark::State &state, rollcall::BitSelect bitSelect)
{
    const auto n = static_cast<int>(state.range(0));
    rollcall::RandomGenerator generator;
    for (auto _ : state) {
        // Starting from the same state makes each iteration draw the same numbers, so the passes
        // time equal work, and both BitSelect variants begin from the same seed.
        generator.setState(12345);
        benchmark::DoNotOptimize(rollcall::shuffledOrder(n, generator, bitSelect));
    }
    // Counting positions as items gives a rate per position, which can be compared across the
    // sizes.
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_StdShuffle(benchmark::State &state)
{
    const auto n = static_cast<std::size_t>(state.range(0));
    // Seeded once, outside the loop, so the engine runs on and each iteration shuffles
    // differently.
    std::minstd_rand engine(12345);
    for (auto _ : state) {
        // The allocation and the fill are timed along with the shuffle.
        std::vector<int> order(n);
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), engine);
        benchmark::DoNotOptimize(order);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RemovalOrder(benchmark::State &state)
{
    const auto n = static_cast<int>(state.range(0));
    rollcall::RandomGenerator generator;
    for (auto _ : state) {
        generator.setState(12345);
        std::vector<int> remaining(static_cast<std::size_t>(n));
        std::iota(remaining.begin(), remaining.end(), 0);
        std::vector<int> order;
        order.reserve(remaining.size());
        // r is the number of positions left, so k must come out below r to index remaining. With n
        // = 3, drawing k = 1 takes position 1 and leaves {0, 2}; k = 1 again then takes position
        // 2.
        for (int r = n; r >= 1; --r) {
            const auto k = generator.draw(static_cast<std::uint32_t>(r));
            order.push_back(remaining[k]);
            // Erasing shifts everything after k down by one, which makes the whole loop quadratic
            // but keeps the remaining positions in ascending order.
            remaining.erase(remaining.begin() + k);
        }
        benchmark::DoNotOptimize(order);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

} // namespace

BENCHMARK_CAPTURE(BM_ShuffledOrder, fastest, rollcall::BitSelect::Fastest)
    ->Arg(50)
    ->Arg(20000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ShuffledOrder, portable, rollcall::BitSelect::Portable)
    ->Arg(50)
    ->Arg(20000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdShuffle)->Arg(50)->Arg(20000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemovalOrder)->Arg(50)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
