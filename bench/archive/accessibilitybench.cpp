// SPDX-License-Identifier: GPL-3.0-or-later
// Goal: a screen reader's look at a 100,000-row archive costs no more than the rows it reads, and
// an insertion costs the same whether or not a screen reader has read rows before.
#include "archive/archivelistview.h"
#include "bench/archive/benchpanel.h"
#include "bench/archive/equalitytexts.h"

#include <QAccessible>

#include <benchmark/benchmark.h>

namespace velmo::bench {
namespace {

constexpr int kEntries = 100000;

void fill(BenchPanel &panel)
{
    for (const std::string &text : equalityTexts(kEntries))
        panel.add(text);
    panel.settle();
}

// The list's interface, its row count and the names of the first, middle and last rows.
void readThreeRows(benchmark::State &state)
{
    BenchPanel panel;
    fill(panel);
    QString last;
    for (auto _ : state) {
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&panel.view());
        const int rows = list->childCount();
        benchmark::DoNotOptimize(list->child(0)->text(QAccessible::Name));
        benchmark::DoNotOptimize(list->child(rows / 2)->text(QAccessible::Name));
        last = list->child(rows - 1)->text(QAccessible::Name);
    }
    if (last.isEmpty())
        state.SkipWithError("the last row has no name");
}
BENCHMARK(readThreeRows)->Unit(benchmark::kMicrosecond);

// One more insertion after a screen reader has read a thousand rows.
void addOneMoreAfterReading(benchmark::State &state)
{
    BenchPanel panel;
    fill(panel);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&panel.view());
    for (int row = 0; row < kEntries; row += kEntries / 1000)
        benchmark::DoNotOptimize(list->child(row)->text(QAccessible::Name));
    const std::vector<std::string> more = equalityTexts(10000, 1251);
    std::size_t next = 0;
    for (auto _ : state) {
        panel.add(more[next++ % more.size()]);
        panel.settle();
    }
    if (list->childCount() != kEntries + static_cast<int>(state.iterations()))
        state.SkipWithError("the list's interface lost rows");
}
BENCHMARK(addOneMoreAfterReading)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velmo::bench
