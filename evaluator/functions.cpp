// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluator/functions.h"

#include "evaluator/arithmetic.h"
#include "evaluator/roundingcheck.h"

#include <cmath>
#include <cstdint>

namespace velmo {

namespace {

using Apply = double (*)(double first, double second, double angleFactor);

constexpr long double kTwoTo63 = 9223372036854775808.0L;

// log2 of the binary64 e and of 10, correctly rounded to the extended format.
constexpr long double kLog2OfE = 0xb.8aa3b295c17edf8p-3L;
constexpr long double kLog2Of10 = 0xd.49a784bcd1b8afep-2L;

// Angles: x times the factor stays in the extended format, so that sin(30) in degrees is exactly
// 0.5 and tg(45) exactly 1 once rounded.
long double angle(double x, double factor)
{
    return static_cast<long double>(x) * factor;
}

// Logarithms are quotients of base-2 logarithms in the extended format.
template<class Steps> long double log2Checked(Steps steps, long double x)
{
    if (x <= 0.0L) // a negative argument is invalid, zero divides by zero
        failCalculation();
    return steps.log2(x);
}

long double quotient(long double a, long double b)
{
    if (b == 0.0L)
        failCalculation();
    return a / b;
}

// ln(x) of an argument that the chain computed already, rounded to binary64.
double naturalLogStored(long double x)
{
    return certain(chainbound::kLog + chainbound::kQuotient,
                   [x](auto steps) { return log2Checked(steps, x) / kLog2OfE; });
}

long double squareRoot(long double x)
{
    if (x < 0.0L)
        failCalculation();
    return std::sqrt(x);
}

double cosine(double x, double, double f)
{
    const long double a = angle(x, f);
    if (!(std::fabs(a) < kTwoTo63))
        return 0.0;
    return certain(chainbound::kCos, [a](auto steps) { return steps.cos(a); });
}

double sine(double x, double, double f)
{
    const long double a = angle(x, f);
    if (!(std::fabs(a) < kTwoTo63))
        return 0.0;
    return certain(chainbound::kSin, [a](auto steps) { return steps.sin(a); });
}

long double checkedAngle(double x, double f)
{
    const long double a = angle(x, f);
    if (!(std::fabs(a) < kTwoTo63))
        failCalculation();
    return a;
}

double tangent(double x, double, double f)
{
    const long double a = checkedAngle(x, f);
    return certain(chainbound::kTan, [a](auto steps) { return steps.tan(a); });
}

double cotangent(double x, double, double f)
{
    const long double a = checkedAngle(x, f);
    return certain(chainbound::kTan + chainbound::kQuotient,
                   [a](auto steps) { return quotient(1.0L, steps.tan(a)); });
}

long double complement(double x) // sqrt(1 - x^2), for |x| <= 1
{
    if (!(std::fabs(x) <= 1.0))
        failCalculation();
    return std::sqrt(1.0L - static_cast<long double>(x) * x);
}

// atan2(y, x) / f, the value of every arc function.
double arc(long double y, long double x, double f)
{
    return certain(chainbound::kAtan2 + chainbound::kQuotient,
                   [=](auto steps) { return steps.atan2(y, x) / f; });
}

double arcCosine(double x, double, double f)
{
    return arc(complement(x), x, f);
}

double arcSine(double x, double, double f)
{
    return arc(x, complement(x), f);
}

double arcTangent(double x, double, double f)
{
    return arc(x, 1.0L, f);
}

double arcCotangent(double x, double, double f)
{
    return arc(1.0L, x, f);
}

double arcTangent2(double y, double x, double f)
{
    return arc(y, x, f);
}

// The hyperbolic functions go through e^x (or e^2x) and 1/e^x, each rounded to binary64, so they
// fail once one of them leaves the binary64 range; only the sum or difference is extended.
double exponentialStored(long double x)
{
    return certain(chainbound::kExp, [x](auto steps) { return steps.exp(x); });
}

double reciprocalStored(double e)
{
    return stored(quotient(1.0L, e));
}

double hyperbolicCosine(double x, double, double)
{
    const double e = exponentialStored(x);
    return stored((static_cast<long double>(e) + reciprocalStored(e)) / 2);
}

double hyperbolicSine(double x, double, double)
{
    const double e = exponentialStored(x);
    return stored((static_cast<long double>(e) - reciprocalStored(e)) / 2);
}

double hyperbolicTangent(double x, double, double)
{
    const long double e2 = exponentialStored(2.0L * x);
    return stored((e2 - 1) / (e2 + 1));
}

double hyperbolicCotangent(double x, double, double)
{
    const long double e2 = exponentialStored(2.0L * x);
    return stored(quotient(e2 + 1, e2 - 1));
}

double areaCosine(double x, double, double)
{
    const long double xx = x;
    return naturalLogStored(xx + squareRoot(xx * xx - 1));
}

double areaSine(double x, double, double)
{
    const long double xx = x;
    return naturalLogStored(xx + squareRoot(xx * xx + 1));
}

// ln(q) / 2 rounds as ln(q) does: halving is exact.
double areaTangent(double x, double, double)
{
    const long double xx = x;
    const long double q = quotient(1 + xx, 1 - xx);
    return certain(chainbound::kLog + chainbound::kQuotient,
                   [q](auto steps) { return log2Checked(steps, q) / kLog2OfE / 2; });
}

double areaCotangent(double x, double, double)
{
    const long double xx = x;
    const long double q = quotient(xx + 1, xx - 1);
    return certain(chainbound::kLog + chainbound::kQuotient,
                   [q](auto steps) { return log2Checked(steps, q) / kLog2OfE / 2; });
}

double logarithm(double base, double x, double)
{
    return certain(2 * chainbound::kLog + chainbound::kQuotient, [=](auto steps) {
        return quotient(log2Checked(steps, x), log2Checked(steps, base));
    });
}

double decimalLog(double x, double, double)
{
    return certain(chainbound::kLog + chainbound::kQuotient,
                   [x](auto steps) { return log2Checked(steps, x) / kLog2Of10; });
}

double naturalLogarithm(double x, double, double)
{
    return naturalLogStored(x);
}

double exponential(double x, double, double)
{
    return exponentialStored(x);
}

double square(double x, double, double)
{
    return stored(static_cast<long double>(x) * x);
}

double squareRootOf(double x, double, double)
{
    return stored(squareRoot(x));
}

double absolute(double x, double, double)
{
    return x >= 0.0 ? x : -x;
}

double signOf(double x, double, double)
{
    if (x < 0.0)
        return -1.0;
    if (x > 0.0)
        return 1.0;
    return x;
}

// round, frac and trunc work on x/d in the extended format and scale back by d.
double roundTo(double x, double d, double)
{
    const long double q = quotient(x, d);
    return stored(d * static_cast<long double>(roundToInt64(q)));
}

double fractionOf(double x, double d, double)
{
    const long double q = quotient(x, d);
    return stored(d * (q - std::trunc(q)));
}

// The quotient becomes a 64-bit integer, which has no negative zero: the sign of a zero result is
// the sign of d.
double truncateTo(double x, double d, double)
{
    const long double q = quotient(x, d);
    if (!fitsInt64(q))
        failCalculation();
    return stored(d * static_cast<long double>(static_cast<int64_t>(q)));
}

struct Function
{
    Name name;
    Arity arity;
    Apply apply;
};

// In the order of the Name enumeration, from Name::Cos on.
constexpr Function kFunctions[] = {
    {Name::Cos, Arity::One, cosine},
    {Name::Sin, Arity::One, sine},
    {Name::Tg, Arity::One, tangent},
    {Name::Ctg, Arity::One, cotangent},
    {Name::Arccos, Arity::One, arcCosine},
    {Name::Arcsin, Arity::One, arcSine},
    {Name::Arctg, Arity::One, arcTangent},
    {Name::Arcctg, Arity::One, arcCotangent},
    {Name::Atan, Arity::Two, arcTangent2},
    {Name::Ch, Arity::One, hyperbolicCosine},
    {Name::Sh, Arity::One, hyperbolicSine},
    {Name::Th, Arity::One, hyperbolicTangent},
    {Name::Cth, Arity::One, hyperbolicCotangent},
    {Name::Arcch, Arity::One, areaCosine},
    {Name::Arcsh, Arity::One, areaSine},
    {Name::Arcth, Arity::One, areaTangent},
    {Name::Arccth, Arity::One, areaCotangent},
    {Name::Log, Arity::Two, logarithm},
    {Name::Lg, Arity::One, decimalLog},
    {Name::Ln, Arity::One, naturalLogarithm},
    {Name::Exp, Arity::One, exponential},
    {Name::Sqr, Arity::One, square},
    {Name::Sqrt, Arity::One, squareRootOf},
    {Name::Abs, Arity::One, absolute},
    {Name::Sign, Arity::One, signOf},
    {Name::Round, Arity::OneOrTwo, roundTo},
    {Name::Frac, Arity::OneOrTwo, fractionOf},
    {Name::Trunc, Arity::OneOrTwo, truncateTo},
    {Name::Min, Arity::OneOrMore, nullptr},
    {Name::Max, Arity::OneOrMore, nullptr},
};

constexpr bool inEnumerationOrder()
{
    int index = static_cast<int>(Name::Cos);
    for (const Function &function : kFunctions) {
        if (static_cast<int>(function.name) != index++)
            return false;
    }
    return index == static_cast<int>(Name::Max) + 1;
}
static_assert(inEnumerationOrder());

const Function &functionFor(Name name)
{
    return kFunctions[static_cast<int>(name) - static_cast<int>(Name::Cos)];
}

} // namespace

Arity arityOf(Name function)
{
    return functionFor(function).arity;
}

double applyFunction(Name function, double first, double second, double angleFactor)
{
    return functionFor(function).apply(first, second, angleFactor);
}

} // namespace velmo
