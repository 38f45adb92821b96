// Reading the name list: throughput for a million names (about 10 MB) and
// the memory the list takes against the file's size.
#include "rollcall/name_list.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

QByteArray millionNames()
{
    // Built on the first call only; later calls return the same bytes.
    static const QByteArray bytes = [] {
        const QStringList family{"王", "李", "张", "刘", "陈", "杨", "欧阳"};
        const QStringList given{"小明", "晓红", "伟", "静", "洋", "磊", "悦", "婷", "昊", "佳怡"};
        QByteArray file;
        // The indexes cycle through 7 × 10 = 70 different names, so the list is full of
        // duplicates: i = 7 gives family[0] and given[1], 王晓红, and i = 70 is back at 王小明.
        for (int i = 0; i < 1000000; ++i)
            file += (family[i % family.size()] + given[(i / 7) % given.size()]).toUtf8() + "\r\n";
        return file;
    }();
    return bytes;
}

void BM_ParseMillionNames(benchmark::State &state)
{
    // Fetched before the loop, so making the text is not timed.
    const QByteArray file = millionNames();
    std::size_t heapGrowth = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        rollcall::NameList names = rollcall::NameList::fromBytes(file);
        // Read while names is still alive, since its memory is released at the end of the pass.
        // Each pass overwrites heapGrowth, so the counters show the last one.
        heapGrowth = mallinfo2().uordblks - before;
        benchmark::DoNotOptimize(names);
    }
    state.SetBytesProcessed(state.iterations() * file.size());
    state.counters["file_MB"] = double(file.size()) / 1e6;
    state.counters["list_MB"] = double(heapGrowth) / 1e6;
    state.counters["list_per_file"] = double(heapGrowth) / double(file.size());
}

} // namespace

BENCHMARK(BM_ParseMillionNames)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
