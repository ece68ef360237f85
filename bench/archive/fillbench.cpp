// SPDX-License-Identifier: GPL-3.0-or-later
// Goals: 100,000 equalities added in under 2 s in all, and the 100,001st in under a millisecond,
// the list's layout and painting included.
#include "bench/archive/benchpanel.h"
#include "bench/archive/equalitytexts.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace velmo::bench {
namespace {

constexpr int kEntries = 100000;

void fillArchive(benchmark::State &state)
{
    const std::vector<std::string> texts = equalityTexts(kEntries);
    std::optional<BenchPanel> panel;
    for (auto _ : state) {
        state.PauseTiming();
        panel.reset();
        panel.emplace();
        state.ResumeTiming();
        for (const std::string &text : texts)
            panel->add(text);
        panel->settle();
    }
    if (panel->size() != kEntries || !panel->isSorted())
        state.SkipWithError("the archive lost entries or their order");
}
BENCHMARK(fillArchive)->Unit(benchmark::kMillisecond)->Iterations(3);

void fillFully(BenchPanel &panel)
{
    for (const std::string &text : equalityTexts(kEntries))
        panel.add(text);
    panel.settle();
}

bool holdsAllInOrder(const BenchPanel &panel, benchmark::IterationCount added)
{
    return panel.size() == kEntries + static_cast<int>(added) && panel.isSorted();
}

// One more insertion into a full archive, followed by what the event loop does next: lay the
// list out and paint it. Every iteration adds another entry, which changes nothing at this size.
void addOneMore(benchmark::State &state)
{
    BenchPanel panel;
    fillFully(panel);
    const std::vector<std::string> more = equalityTexts(10000, 1251);
    std::size_t next = 0;
    for (auto _ : state) {
        panel.add(more[next++ % more.size()]);
        panel.settle();
    }
    if (!holdsAllInOrder(panel, state.iterations()))
        state.SkipWithError("the archive lost entries or their order");
}
BENCHMARK(addOneMore)->Unit(benchmark::kMicrosecond);

// The same insertion alone: the sorted search and the chunk's move, without the screen's share.
void addOneMoreUnpainted(benchmark::State &state)
{
    BenchPanel panel;
    fillFully(panel);
    const std::vector<std::string> more = equalityTexts(10000, 1251);
    std::size_t next = 0;
    for (auto _ : state)
        panel.add(more[next++ % more.size()]);
    if (!holdsAllInOrder(panel, state.iterations()))
        state.SkipWithError("the archive lost entries or their order");
}
BENCHMARK(addOneMoreUnpainted)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velmo::bench
