// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluator/arithmetic.h"

#include "evaluator/roundingcheck.h"

#include <cmath>

namespace velmo {

namespace {

constexpr long double kTwoTo63 = 9223372036854775808.0L;

} // namespace

bool fitsInt64(long double x)
{
    return x < kTwoTo63 && x > -kTwoTo63;
}

long double roundHalfEven(long double x)
{
    if (!fitsInt64(x))
        return x;
    const long double whole = std::trunc(x);
    const long double fraction = x - whole; // exact
    const bool odd = (static_cast<int64_t>(whole) & 1) != 0;
    if (fraction > 0.5L || (fraction == 0.5L && odd))
        return whole + 1;
    if (fraction < -0.5L || (fraction == -0.5L && odd))
        return whole - 1;
    return whole;
}

int64_t roundToInt64(long double x)
{
    if (!fitsInt64(x))
        failCalculation();
    return static_cast<int64_t>(roundHalfEven(x));
}

double divide(double a, double b)
{
    if (b == 0.0)
        failCalculation();
    return stored(static_cast<long double>(a) / b);
}

double integerDivide(double a, double b)
{
    const int64_t dividend = roundToInt64(a);
    const int64_t divisor = roundToInt64(b);
    if (divisor == 0)
        failCalculation();
    // Both magnitudes are below 2^63, so INT64_MIN / -1 cannot occur.
    return static_cast<double>(dividend / divisor);
}

double integerRemainder(double a, double b)
{
    const int64_t dividend = roundToInt64(a);
    const int64_t divisor = roundToInt64(b);
    if (divisor == 0)
        failCalculation();
    return static_cast<double>(dividend % divisor);
}

double power(double base, double exponent)
{
    // The exponent's nearest integer, taken modulo 2^32 as a signed 32-bit count.
    const uint64_t rounded = static_cast<uint64_t>(roundToInt64(exponent));
    const int32_t count = static_cast<int32_t>(static_cast<uint32_t>(rounded));
    if (static_cast<double>(count) == exponent) {
        if (count == 0)
            return 1.0;
        long double factor = base;
        uint32_t remaining = static_cast<uint32_t>(count);
        if (count < 0) {
            if (base == 0.0)
                failCalculation();
            factor = 1.0L / factor;
            remaining = 0u - remaining; // 2^31 for INT32_MIN, still exact as unsigned
        }
        // Square the factor for each bit, multiply it in for each set bit; never square after the
        // top bit, so an intermediate only leaves the extended range when the result does.
        long double result = 1.0L;
        for (;;) {
            if (remaining & 1)
                result *= factor;
            remaining >>= 1;
            if (remaining == 0)
                break;
            factor *= factor;
        }
        return stored(result);
    }
    if (base == 0.0 && exponent > 0.0)
        return 0.0;
    // A negative base has no real power here, and 0 to a negative power divides by zero.
    if (base <= 0.0)
        failCalculation();
    // e^(b ln a): p = b ln a carries the error of ln times |p|, so the bound grows with |p|. In
    // doubt, ln a correctly rounded leaves only the error of exp.
    const long double p = exponent * LibrarySteps::log(base);
    const long double answer = LibrarySteps::exp(p);
    if (roundsSurely(answer, chainbound::power(p)))
        return stored(answer);
    const long double correctP = exponent * CorrectSteps::log(base);
    return certain(chainbound::kExp, [correctP](auto steps) { return steps.exp(correctP); });
}

} // namespace velmo
