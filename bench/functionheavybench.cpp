// SPDX-License-Identifier: GPL-3.0-or-later
// One-shot evaluation of lines made of function calls, where nearly all the time goes into the
// functions themselves rather than into reading the text.

#include "bench/benchsupport.h"
#include "bench/functionheavyset.h"
#include "evaluator/engine.h"
#include "evaluator/roundingcheck.h"

#include <benchmark/benchmark.h>

namespace velmo::bench {

namespace {

void functionHeavyVelmo(benchmark::State &state)
{
    Engine engine;
    setUpCalculatorEngine(engine);
    const RoundingCounts before = roundingCounts();
    for (auto _ : state) {
        for (const std::string &line : functionHeavySet()) {
            engine.setExpression(line);
            benchmark::DoNotOptimize(engine.calculate());
            benchmark::DoNotOptimize(engine.result());
        }
    }
    const auto evaluations = static_cast<double>(state.iterations() * functionHeavySet().size());
    state.counters["perExpression"] =
        benchmark::Counter(evaluations, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    reportRecomputed(state, before);
}

} // namespace

BENCHMARK(functionHeavyVelmo)->Name("FunctionHeavy/velmo")->Unit(benchmark::kMicrosecond);

} // namespace velmo::bench
