// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evaluator/failure.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace velmo {

// Intermediate results are held in long double, which GCC and Clang make the x87 80-bit format
// (64-bit mantissa) on x86. Where long double is binary64 (MSVC, ARM macOS) everything still
// builds and works, but results may then differ from the x86 ones in the last bit.
#if (defined(__x86_64__) || defined(__i386__)) && !defined(_MSC_VER)
static_assert(LDBL_MANT_DIG == 64, "long double must be the x87 extended format here");
#endif

/// The smallest magnitude that rounds to infinity as binary64 (2^1024 - 2^970).
#if LDBL_MANT_DIG > DBL_MANT_DIG
inline constexpr long double kRoundsToInfinity = 0x1.fffffffffffff8p1023L;
#else
inline constexpr long double kRoundsToInfinity = std::numeric_limits<long double>::infinity();
#endif

/// True when `value` rounds to a finite binary64 (false for NaN too).
inline bool fitsBinary64(long double value)
{
    return std::fabs(value) < kRoundsToInfinity;
}

/// Rounds an intermediate result to binary64 where it is stored; a result beyond the binary64
/// range (or an invalid one) ends the calculation. Underflow to a subnormal or zero is fine.
inline double stored(long double value)
{
    if (!fitsBinary64(value))
        failCalculation();
    return static_cast<double>(value);
}

} // namespace velmo
