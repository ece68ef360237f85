// SPDX-License-Identifier: GPL-3.0-or-later
// Goal: 100,000 entries take under 60 MiB of resident memory above the empty program.
// The resident growth is only meaningful in a process of its own, before other benchmarks have
// left freed memory behind for reuse: run it alone, --benchmark_filter=archiveMemory. The heap in
// use counts live allocations and holds in any case.
#include "bench/archive/benchpanel.h"
#include "bench/archive/equalitytexts.h"

#include <benchmark/benchmark.h>

#include <fstream>

#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velmo::bench {
namespace {

constexpr int kEntries = 100000;

// The resident set size now, from the kernel's account of this process; 0 where there is none.
double residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident))
        return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// The bytes the allocator has handed out and not yet got back; 0 where it cannot tell.
double heapInUse()
{
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
#else
    return 0;
#endif
}

void archiveMemory(benchmark::State &state)
{
    const std::vector<std::string> texts = equalityTexts(kEntries);
    for (auto _ : state) {
        BenchPanel panel;
        const double residentBefore = residentBytes();
        const double heapBefore = heapInUse();
        for (const std::string &text : texts)
            panel.add(text);
        panel.settle();
        const double resident = residentBytes() - residentBefore;
        const double heap = heapInUse() - heapBefore;
        state.counters["rss_growth_MiB"] = resident / (1024.0 * 1024.0);
        state.counters["heap_growth_MiB"] = heap / (1024.0 * 1024.0);
        state.counters["heap_bytes_per_entry"] = heap / kEntries;
        if (panel.size() != kEntries)
            state.SkipWithError("the archive lost entries");
    }
}
BENCHMARK(archiveMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace velmo::bench
