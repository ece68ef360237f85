// SPDX-License-Identifier: GPL-3.0-or-later
// velmo-bench: the evaluator beside muparser. Takes the usual Google Benchmark flags, e.g.
// --benchmark_filter=OneShot or --benchmark_repetitions=5.

#include "bench/ratioreporter.h"

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Plain text without colour codes, so that a saved report reads as it printed.
    velmo::bench::RatioReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
