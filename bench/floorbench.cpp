// SPDX-License-Identifier: GPL-3.0-or-later
// The floor under any one-shot evaluator: each everyday calculation is only scanned for its
// numbers, which std::from_chars converts, and the numbers are added. Nothing is parsed or
// computed, so the sum means nothing; the time is what reading the text alone costs.

#include "bench/calculatorset.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <string_view>

namespace velmo::bench {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The sum of the decimal numbers in `text`, each read by std::from_chars.
double sumOfNumbers(std::string_view text)
{
    double sum = 0.0;
    const char *at = text.data();
    const char *const end = at + text.size();
    while (at != end) {
        if (!isDigit(*at) && !(*at == '.' && at + 1 != end && isDigit(at[1]))) {
            ++at;
            continue;
        }
        double value = 0.0;
        const std::from_chars_result read = std::from_chars(at, end, value);
        sum += value;
        at = read.ptr == at ? at + 1 : read.ptr;
    }
    return sum;
}

void oneShotFloor(benchmark::State &state)
{
    for (auto _ : state) {
        for (const CalculatorCase &line : calculatorSet())
            benchmark::DoNotOptimize(sumOfNumbers(line.text));
    }
    const auto evaluations = static_cast<double>(state.iterations() * calculatorSet().size());
    state.counters["perExpression"] =
        benchmark::Counter(evaluations, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(oneShotFloor)->Name("OneShot/floor")->Unit(benchmark::kMicrosecond);

} // namespace velmo::bench
