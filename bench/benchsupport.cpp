// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/benchsupport.h"

#include "evaluator/engine.h"

#include <cmath>
#include <sstream>

namespace velmo::bench {

// Helpers for checking a benchmark's answers outside its timed loop: evaluating a text, comparing
// values and wording a failure. An error travels as an empty optional from evaluate to valueText,
// which spells it out.
void setUpCalculatorEngine(Engine &engine)
{
    engine.setArgumentCount(2);
    engine.setDefaultValue(0);
    engine.setAngleUnit(AngleUnit::Degrees);
}

std::optional<double> evaluate(Engine &engine, std::string_view text)
{
    engine.setExpression(text);
    if (!engine.calculate())
        return std::nullopt;
    return engine.result();
}

std::string valueText(std::optional<double> value)
{
    if (!value)
        return "error";
    std::ostringstream stream;
    // Seventeen significant digits tell any two doubles apart, so 0.1 prints as
    // 0.10000000000000001.
    stream.precision(17);
    stream << *value;
    return stream.str();
}

void reportRecomputed(benchmark::State &state, const RoundingCounts &before)
{
    const RoundingCounts after = roundingCounts();
    const auto checked = static_cast<double>(after.checked - before.checked);
    const auto recomputed = static_cast<double>(after.recomputed - before.recomputed);
    // With 200 answers checked and 3 recomputed this reports 0.015; with none checked it reports 0
    // instead of dividing by zero.
    state.counters["recomputed"] = checked > 0 ? recomputed / checked : 0.0;
}

// The tolerance grows with the larger value, about 1e-6 near 1000. NaN on either side gives false.
bool sameValue(double a, double b)
{
    // The absolute part covers results that should be zero, such as cos(90) in degrees.
    return std::fabs(a - b) <= 1e-9 * std::fmax(std::fabs(a), std::fabs(b)) + 1e-12;
}

std::string describeDisagreement(std::string_view text, std::optional<double> ours,
                                 std::optional<double> peer)
{
    std::string description(text);
    return description + ": velmo " + valueText(ours) + ", muparser " + valueText(peer);
}

} // namespace velmo::bench
