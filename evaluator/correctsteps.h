// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

namespace velmo {

// The elementary functions a chain of extended steps calls, in two sets with the same members: a
// chain written once as a generic lambda over the set runs with either (see roundingcheck.h).

/// The C library's extended functions: fast, a few units in the last place off at worst.
struct LibrarySteps
{
    static long double sin(long double x) { return std::sin(x); }
    static long double cos(long double x) { return std::cos(x); }
    static long double tan(long double x) { return std::tan(x); }
    static long double atan2(long double y, long double x) { return std::atan2(y, x); }
    static long double exp(long double x) { return std::exp(x); }
    static long double log(long double x) { return std::log(x); }
    static long double log2(long double x) { return std::log2(x); }
};

/// The same functions correctly rounded to the extended format: a 64-bit mantissa, round to
/// nearest (ties to even), its exponent range with subnormals. Computed with MPFR, some
/// microseconds a call.
struct CorrectSteps
{
    static long double sin(long double x);
    static long double cos(long double x);
    static long double tan(long double x);
    static long double atan2(long double y, long double x);
    static long double exp(long double x);
    static long double log(long double x);
    static long double log2(long double x);
};

} // namespace velmo
