// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evaluator/extended.h"

#include <cstdint>

namespace velmo {

// The operators of the language on binary64 values. Each computes in the extended format, rounds
// the result to binary64 and ends the calculation with a calculation error on a fault (a zero
// divisor, an invalid operation, an overflow beyond binary64); no infinity or NaN comes out.

inline double add(double a, double b)
{
    return stored(static_cast<long double>(a) + b);
}

inline double subtract(double a, double b)
{
    return stored(static_cast<long double>(a) - b);
}

inline double multiply(double a, double b)
{
    return stored(static_cast<long double>(a) * b);
}

double divide(double a, double b);
/// "div": both operands rounded to 64-bit integers (ties to even), truncating division.
double integerDivide(double a, double b);
/// "mod": operands as for "div"; the remainder has the sign of the left operand.
double integerRemainder(double a, double b);
/// "^": integral exponents from -2^31 to 2^31-1 by binary exponentiation (negative bases work),
/// others as e^(b ln a).
double power(double base, double exponent);

/// The nearest integer, ties to even, whatever the rounding mode; magnitudes of 2^63 and more are
/// integers already and come back unchanged.
long double roundHalfEven(long double x);
/// The nearest 64-bit integer, ties to even; a magnitude of 2^63 or more is a calculation error.
int64_t roundToInt64(long double x);
/// True when |x| < 2^63, so that x can become a 64-bit integer.
bool fitsInt64(long double x);

} // namespace velmo
