// SPDX-License-Identifier: GPL-3.0-or-later
// One-shot parse-and-evaluate of everyday calculations, as the calculator runs them: each line is
// set on the one engine (or parser) and evaluated once.

#include "bench/benchsupport.h"
#include "bench/calculatorset.h"
#include "bench/peerparser.h"
#include "evaluator/engine.h"
#include "evaluator/roundingcheck.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace velmo::bench {

namespace {

// Empty when both evaluators accept every line and agree on its value.
std::string firstDisagreement()
{
    Engine engine;
    setUpCalculatorEngine(engine);
    PeerParser peer;
    for (const CalculatorCase &line : calculatorSet()) {
        const std::optional<double> ours = evaluate(engine, line.text);
        const std::optional<double> theirs = peer.evaluate(std::string(line.textForPeer()));
        if (!ours || !theirs || !sameValue(*ours, *theirs))
            return describeDisagreement(line.text, ours, theirs);
    }
    return {};
}

// The static runs the whole comparison once, for whichever benchmark asks first, and later calls
// reuse the stored text. On a disagreement the run is marked as failed and false comes back; the
// caller must then return before it enters its timed loop.
bool checkAgreement(benchmark::State &state)
{
    static const std::string disagreement = firstDisagreement();
    if (!disagreement.empty())
        state.SkipWithError(disagreement.c_str());
    return disagreement.empty();
}

void reportPerExpression(benchmark::State &state)
{
    // One iteration is a pass over the whole set, so the passes are multiplied by its number of
    // lines: 1000 passes over 50 lines are 50,000 evaluations.
    const auto evaluations = static_cast<double>(state.iterations() * calculatorSet().size());
    // The rate divides the evaluations by the measured time and the inversion turns that into
    // seconds per expression: 50,000 in 0.1 s give 2 microseconds.
    state.counters["perExpression"] =
        benchmark::Counter(evaluations, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void oneShotVelmo(benchmark::State &state)
{
    if (!checkAgreement(state))
        return;
    Engine engine;
    setUpCalculatorEngine(engine);
    // Read after the agreement check and the setup, so that roundings counted there belong to the
    // baseline and not to the timed loop.
    const RoundingCounts before = roundingCounts();
    for (auto _ : state) {
        for (const CalculatorCase &line : calculatorSet()) {
            engine.setExpression(line.text);
            benchmark::DoNotOptimize(engine.calculate());
            benchmark::DoNotOptimize(engine.result());
        }
    }
    reportPerExpression(state);
    reportRecomputed(state, before);
}

void oneShotMuparser(benchmark::State &state)
{
    if (!checkAgreement(state))
        return;
    // Copied before the loop, because SetExpr takes a std::string and building one must not be
    // timed.
    std::vector<std::string> texts;
    for (const CalculatorCase &line : calculatorSet())
        texts.emplace_back(line.textForPeer());
    PeerParser peer;
    // Bypasses PeerParser::evaluate to keep its optional and exception handling out of the loop;
    // the agreement check has already evaluated these texts without an exception.
    mu::Parser &parser = peer.parser();
    for (auto _ : state) {
        for (const std::string &text : texts) {
            parser.SetExpr(text);
            benchmark::DoNotOptimize(parser.Eval());
        }
    }
    reportPerExpression(state);
}

} // namespace

// RatioReporter splits these names at the last slash and pairs the two runs by what precedes it,
// so both need the same "OneShot" prefix and the same time unit.
BENCHMARK(oneShotVelmo)->Name("OneShot/velmo")->Unit(benchmark::kMicrosecond);
BENCHMARK(oneShotMuparser)->Name("OneShot/muparser")->Unit(benchmark::kMicrosecond);

} // namespace velmo::bench
