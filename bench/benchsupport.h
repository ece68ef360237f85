// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "evaluator/roundingcheck.h"

#include <benchmark/benchmark.h>

namespace velmo {
class Engine;
}

namespace velmo::bench {

/// Sets an engine up as the main window sets up its own: two arguments, degrees, default 0.
void setUpCalculatorEngine(Engine &engine);

/// For checks outside the timed loops: the value of `text`, or nothing on an error.
std::optional<double> evaluate(Engine &engine, std::string_view text);

/// Adds the share of function answers that were computed again correctly rounded since `before`
/// ("recomputed", a fraction of the answers checked).
void reportRecomputed(benchmark::State &state, const RoundingCounts &before);

/// Whether two values count as the same answer. The evaluators round differently (extended
/// intermediates, decimal literals read by repeated tenths), so equality is too strict.
bool sameValue(double a, double b);

/// "0.5" with all the digits a double needs, or "error".
std::string valueText(std::optional<double> value);

/// "<text>: velmo 0.5, muparser error" and the like, for a failed check.
std::string describeDisagreement(std::string_view text, std::optional<double> ours,
                                 std::optional<double> peer);

} // namespace velmo::bench
