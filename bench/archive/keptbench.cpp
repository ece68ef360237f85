// SPDX-License-Identifier: GPL-3.0-or-later
// The kept archive: the time from reading a file of 10,000 kept equalities to all of them shown
// in the list (laid out and painted), and the cost of keeping one more equality (the lock, the
// append and the file's close), on the file system of the temporary folder.
#include "archive/keptarchivefile.h"
#include "bench/archive/benchpanel.h"
#include "bench/archive/equalitytexts.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>

namespace velmo::bench {
namespace {

constexpr int kKept = 10000;

void restoreKept(benchmark::State &state)
{
    QTemporaryDir home;
    KeptArchiveFile file(home.path() + QStringLiteral("/velmo"));
    file.store(equalityTexts(kKept));
    std::optional<BenchPanel> panel;
    for (auto _ : state) {
        state.PauseTiming();
        panel.reset();
        panel.emplace();
        state.ResumeTiming();
        for (const std::string &equality : file.load().equalities)
            panel->add(equality);
        panel->settle();
    }
    if (panel->size() != kKept || !panel->isSorted())
        state.SkipWithError("the kept equalities did not all come back in order");
}
BENCHMARK(restoreKept)->Unit(benchmark::kMillisecond)->Iterations(5);

void keepOne(benchmark::State &state)
{
    QTemporaryDir home;
    KeptArchiveFile file(home.path() + QStringLiteral("/velmo"));
    file.store(equalityTexts(kKept - 1000));
    const std::vector<std::string> more = equalityTexts(1000, 1251);
    std::size_t next = 0;
    for (auto _ : state) {
        if (!file.append(more[next++ % more.size()]))
            state.SkipWithError("an equality was not kept");
    }
}
// Past the limit the file is compacted now and then: the mean includes it.
BENCHMARK(keepOne)->Unit(benchmark::kMicrosecond)->Iterations(3000);

} // namespace
} // namespace velmo::bench
