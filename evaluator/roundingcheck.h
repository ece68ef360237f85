// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evaluator/correctsteps.h"
#include "evaluator/extended.h"

#include <cmath>
#include <cstdint>

namespace velmo {

// A function that ends in a rounding to binary64 first runs its chain of extended steps with the
// C library. The chain with every step correctly rounded (correctsteps.h) would give the same
// binary64 unless the C library's errors carry the answer across a binary64 midpoint, so the
// answer is kept when no midpoint lies within the chain's error bound, and the chain runs again
// correctly rounded only when one might.
//
// The bounds are in units of 2^-63 times the answer: a unit in the last place of a 64-bit mantissa
// is at most that. The operators and the square root of the extended format are correctly rounded
// already; only the C library's functions differ from the correctly rounded chain. glibc's manual
// lists the worst errors its tests found on x86-64 for long double, to nearest, against the
// correctly rounded result: 1 ulp for expl, logl, log2l, cosl and atan2l, 2 ulps for sinl and
// tanl. They are findings of tests, not proofs, so each call is allowed one unit more.
namespace chainbound {

inline constexpr long double kExp = 2;
inline constexpr long double kLog = 2; // logl and log2l
inline constexpr long double kCos = 2;
inline constexpr long double kAtan2 = 2;
inline constexpr long double kSin = 3;
inline constexpr long double kTan = 3;

/// A correctly rounded quotient of a call's answer (by the angle factor, by log2 of e or of 10, or
/// 1 divided by it) lies as far from the quotient of the correctly rounded answer relatively as
/// the answers do, and the two roundings add at most one unit.
inline constexpr long double kQuotient = 1;

/// a^b as e^p with p = b ln a rounded: ln's error and the product's rounding move p by
/// (kLog + 1) units of |p|, and e^p moves relatively by as much as p moves absolutely; then exp
/// adds its own error and one rounding.
inline long double power(long double p)
{
    return (kLog + 1) * std::fabs(p) + kExp + 1;
}

} // namespace chainbound

struct RoundingCounts
{
    uint64_t checked = 0;    ///< answers of the C library checked by roundsSurely()
    uint64_t recomputed = 0; ///< of these, the ones in doubt, computed again correctly rounded
};

/// The counts of the calling thread since it started.
RoundingCounts roundingCounts();

namespace detail {
extern constinit thread_local RoundingCounts t_roundingCounts;
}

/// True when every value within `units` times 2^-63 |value| of `value` rounds to the same binary64,
/// or lies beyond the binary64 range alike, so that the C library's answer can be kept. Inline:
/// it runs after every function, and a call would pass its two long doubles through memory.
inline bool roundsSurely(long double value, long double units)
{
    // The ends are computed in the extended format too, which may round them half a unit inwards:
    // one more unit covers that.
    const long double width = (units + 1) * 0x1p-63L * std::fabs(value);
    const long double low = value - width;
    const long double high = value + width;
    const bool lowFits = fitsBinary64(low);
    // Rounding is monotonic: when both ends round alike, so does everything between them.
    const bool sure = lowFits == fitsBinary64(high)
        && (!lowFits || static_cast<double>(low) == static_cast<double>(high));
    ++detail::t_roundingCounts.checked;
    if (!sure)
        ++detail::t_roundingCounts.recomputed;
    return sure;
}

/// The binary64 result of a chain, `chain(steps)` for a set of steps of correctsteps.h: the C
/// library's answer when `units` (a bound above) makes its rounding certain, else the chain's
/// answer with every step correctly rounded.
template<class Chain> double certain(long double units, Chain chain)
{
    const long double answer = chain(LibrarySteps {});
    return stored(roundsSurely(answer, units) ? answer : chain(CorrectSteps {}));
}

} // namespace velmo
