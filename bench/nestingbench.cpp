// SPDX-License-Identifier: GPL-3.0-or-later
// Deep nesting: 1,000 levels of brackets, of sums and of function calls. The engine descends
// recursively, so this is its worst case for stack and call overhead.

#include "bench/benchsupport.h"
#include "bench/peerparser.h"
#include "evaluator/engine.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace velmo::bench {

namespace {

// Each maker returns an expression together with its known value. The two benchmark functions take
// a maker as a pointer, evaluate its text once through checkValue, and enter the timed loop only
// if the value agrees. The benchmark names below spell out the depth, so they have to change along
// with this constant.
constexpr int kDepth = 1000;

struct Nesting
{
    std::string text;
    double expected = 0.0;
};

std::string repeated(std::string_view piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// ((((...1...)))) is 1.
Nesting brackets()
{
    return {repeated("(", kDepth) + "1" + repeated(")", kDepth), 1.0};
}

// (1+(1+(...1...))) is the depth plus one.
Nesting sums()
{
    // The innermost 1 and one more from each level: 1001 at this depth.
    return {repeated("(1+", kDepth) + "1" + repeated(")", kDepth), kDepth + 1.0};
}

// cos(cos(...1...)) in degrees settles near 0.99985, so its value stays a meaningful check.
Nesting calls()
{
    double expected = 1.0;
    // Works from the innermost call outwards, as the nested text does: 1 degree gives about
    // 0.999848, which is the next argument in degrees.
    for (int i = 0; i < kDepth; ++i)
        expected = std::cos(expected * 0.017453292519943295);
    return {repeated("cos(", kDepth) + "1" + repeated(")", kDepth), expected};
}

bool checkValue(benchmark::State &state, const Nesting &nesting, std::optional<double> value)
{
    // A missing value fails here too, before it could be dereferenced.
    if (value && sameValue(*value, nesting.expected))
        return true;
    const std::string message = "depth " + std::to_string(kDepth) + " gives " + valueText(value)
        + ", expected " + valueText(nesting.expected);
    // SkipWithError marks the run as failed but does not leave the function, so the false result
    // tells the caller to return.
    state.SkipWithError(message.c_str());
    return false;
}

void nestingVelmo(benchmark::State &state, Nesting (*make)())
{
    const Nesting nesting = make();
    Engine engine;
    setUpCalculatorEngine(engine);
    if (!checkValue(state, nesting, evaluate(engine, nesting.text)))
        return;
    for (auto _ : state) {
        // Set again on each iteration, so that handing over the text is part of the measured time.
        engine.setExpression(nesting.text);
        benchmark::DoNotOptimize(engine.calculate());
        benchmark::DoNotOptimize(engine.result());
    }
}

void nestingMuparser(benchmark::State &state, Nesting (*make)())
{
    const Nesting nesting = make();
    PeerParser peer;
    if (!checkValue(state, nesting, peer.evaluate(nesting.text)))
        return;
    // The loop calls muparser directly, which keeps the evaluate wrapper used for the check out of
    // the timing.
    mu::Parser &parser = peer.parser();
    for (auto _ : state) {
        // SetExpr makes muparser parse anew; without it, later Eval calls would only rerun the
        // bytecode built by the first.
        parser.SetExpr(nesting.text);
        benchmark::DoNotOptimize(parser.Eval());
    }
}

} // namespace

// The second argument labels the case and the third is the maker passed as `make`.
BENCHMARK_CAPTURE(nestingVelmo, brackets, brackets)
    ->Name("Nest1000Brackets/velmo")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(nestingMuparser, brackets, brackets)
    ->Name("Nest1000Brackets/muparser")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(nestingVelmo, sums, sums)
    ->Name("Nest1000Sums/velmo")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(nestingMuparser, sums, sums)
    ->Name("Nest1000Sums/muparser")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(nestingVelmo, calls, calls)
    ->Name("Nest1000Cos/velmo")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(nestingMuparser, calls, calls)
    ->Name("Nest1000Cos/muparser")
    ->Unit(benchmark::kMicrosecond);

} // namespace velmo::bench
