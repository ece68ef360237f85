// SPDX-License-Identifier: GPL-3.0-or-later
// A flat sum of about 1 MB of numbers, the reading speed of long texts. muparser refuses
// expressions of 20,000 characters or more, so it reads the same terms as a row of pieces below
// that limit; the engine is timed both on the whole text and on those pieces.

#include "bench/benchsupport.h"
#include "bench/peerparser.h"
#include "evaluator/engine.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace velmo::bench {

namespace {

// Times the evaluation of one generated sum, whole and in pieces with the engine, and in pieces
// with muparser. The sum is built once and shared, so both evaluators read the same terms. Each
// benchmark first compares its answer with the total gathered during generation, and returns
// before its timed loop if they disagree.
constexpr std::size_t kTextSize = 1'000'000;
constexpr std::size_t kPieceSize = 16'000;

struct FlatSum
{
    std::string whole;
    std::vector<std::string> pieces;
    // Less than the whole text's length by one plus sign for each cut between pieces.
    std::size_t piecesSize = 0;
    double expected = 0.0;
};

// Integers and numbers with one or two decimals, as a column of prices or readings would hold.
// The same seed gives the same text in every run.
FlatSum makeFlatSum()
{
    FlatSum sum;
    // Summed in long double and rounded to double once at the end, to keep the reference's own
    // rounding error small where long double is the wider type.
    long double exact = 0.0L;
    std::string piece;
    uint32_t seed = 12345;
    // The last term may overshoot the target, by at most seven characters.
    while (sum.whole.size() < kTextSize) {
        // Unsigned overflow wraps by definition, which this generator relies on. The shifts below
        // skip the lowest bits, which repeat soonest.
        seed = seed * 1664525u + 1013904223u;
        const uint32_t whole = (seed >> 8) % 10000;
        const uint32_t kind = (seed >> 4) % 3;
        const uint32_t cents = (seed >> 20) % 100;
        std::string term = std::to_string(whole);
        exact += whole;
        if (kind == 1) {
            term += '.';
            term += std::to_string(cents % 10);
            exact += (cents % 10) / 10.0L;
        } else if (kind == 2) {
            // Keeps text and total in step: cents of 5 must read ".05", since ".5" would be ten
            // times the 0.05 added to the total.
            term += cents < 10 ? ".0" : ".";
            term += std::to_string(cents);
            exact += cents / 100.0L;
        }
        // The extra one is for the joining plus sign, so no piece exceeds the limit.
        if (piece.size() + term.size() + 1 > kPieceSize) {
            sum.pieces.push_back(piece);
            piece.clear();
        }
        for (std::string *text : {&sum.whole, &piece}) {
            // Each text decides for itself: after a cut the whole text gets a plus sign while the
            // new piece starts without one.
            if (!text->empty())
                *text += '+';
            *text += term;
        }
    }
    // The loop stores a piece only when the next term doesn't fit, so the last one is stored here.
    sum.pieces.push_back(piece);
    for (const std::string &text : sum.pieces)
        sum.piecesSize += text.size();
    sum.expected = static_cast<double>(exact);
    return sum;
}

const FlatSum &flatSum()
{
    // Built on the first call, which each benchmark makes before its timed loop, so generation is
    // never timed.
    static const FlatSum sum = makeFlatSum();
    return sum;
}

// SkipWithError does not leave the benchmark function, so a caller must return when this gives
// false.
bool checkSum(benchmark::State &state, std::optional<double> value, const char *what)
{
    if (value && sameValue(*value, flatSum().expected))
        return true;
    const std::string message = std::string(what) + " gives " + valueText(value)
        + " for the flat sum, expected " + valueText(flatSum().expected);
    state.SkipWithError(message.c_str());
    return false;
}

// One failed piece makes the whole answer empty, so a partial total is never compared.
std::optional<double> velmoPiecesSum(Engine &engine)
{
    double total = 0.0;
    for (const std::string &piece : flatSum().pieces) {
        const std::optional<double> value = evaluate(engine, piece);
        if (!value)
            return std::nullopt;
        total += *value;
    }
    return total;
}

void flatSumVelmo(benchmark::State &state)
{
    Engine engine;
    setUpCalculatorEngine(engine);
    const std::string &text = flatSum().whole;
    if (!checkSum(state, evaluate(engine, text), "velmo"))
        return;
    for (auto _ : state) {
        // Set again in each iteration so that reading the text is timed, not just recalculating
        // it.
        engine.setExpression(text);
        benchmark::DoNotOptimize(engine.calculate());
        benchmark::DoNotOptimize(engine.result());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void flatSumPiecesVelmo(benchmark::State &state)
{
    Engine engine;
    setUpCalculatorEngine(engine);
    if (!checkSum(state, velmoPiecesSum(engine), "velmo"))
        return;
    for (auto _ : state) {
        for (const std::string &piece : flatSum().pieces) {
            engine.setExpression(piece);
            benchmark::DoNotOptimize(engine.calculate());
            benchmark::DoNotOptimize(engine.result());
        }
    }
    // Counts the characters in the pieces, not those of the whole text, because the plus signs at
    // the cuts are not read here.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * flatSum().piecesSize));
}

void flatSumPiecesMuparser(benchmark::State &state)
{
    PeerParser peer;
    std::optional<double> total = 0.0;
    for (const std::string &piece : flatSum().pieces) {
        const std::optional<double> value = peer.evaluate(piece);
        // Once a piece fails the total stays empty, even if later pieces succeed.
        total = value && total ? std::optional<double>(*total + *value) : std::nullopt;
    }
    if (!checkSum(state, total, "muparser"))
        return;
    mu::Parser &parser = peer.parser();
    for (auto _ : state) {
        for (const std::string &piece : flatSum().pieces) {
            // Calls the parser directly, where an error would throw; the check above has already
            // evaluated every piece.
            parser.SetExpr(piece);
            benchmark::DoNotOptimize(parser.Eval());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * flatSum().piecesSize));
}

} // namespace

BENCHMARK(flatSumVelmo)->Name("FlatSum1MB/velmo")->Unit(benchmark::kMillisecond);
BENCHMARK(flatSumPiecesVelmo)->Name("FlatSumPieces/velmo")->Unit(benchmark::kMillisecond);
BENCHMARK(flatSumPiecesMuparser)->Name("FlatSumPieces/muparser")->Unit(benchmark::kMillisecond);

} // namespace velmo::bench
