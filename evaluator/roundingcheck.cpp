// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluator/roundingcheck.h"

#include "evaluator/extended.h"

namespace velmo {

namespace {

thread_local RoundingCounts t_counts;

// The ends are computed in the extended format too, which may round them half a unit inwards.
constexpr long double kEndRounding = 1;
constexpr long double kUnit = 0x1p-63L;

} // namespace

bool roundsSurely(long double value, long double units)
{
    ++t_counts.checked;
    const long double width = (units + kEndRounding) * kUnit * std::fabs(value);
    const long double low = value - width;
    const long double high = value + width;
    const bool lowFits = fitsBinary64(low);
    // Rounding is monotonic: when both ends round alike, so does everything between them.
    const bool sure = lowFits == fitsBinary64(high)
        && (!lowFits || static_cast<double>(low) == static_cast<double>(high));
    if (!sure)
        ++t_counts.recomputed;
    return sure;
}

RoundingCounts roundingCounts()
{
    return t_counts;
}

} // namespace velmo
