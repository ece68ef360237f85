// SPDX-License-Identifier: GPL-3.0-or-later
// The function chains computed with MPFR alone, written from the language's formulas without the
// evaluator's code: every step, the operators included, rounded to a 64-bit mantissa to nearest in
// the extended format's exponent range with its subnormals.
#include "tools/hardcases/referencechain.h"

#include <mpfr.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace velmo::hardcases {

namespace {

// Computes a named function as a chain of correctly rounded 64-bit steps. referenceChain() sets
// the exponent range, points t_result at its result and runs the entry found in chains(). Entries
// combine the operators of Extended with function steps, which flag library differences through
// t_result, while stored() notes each value it rounds to binary64. A CalculationError thrown
// anywhere in a chain ends it without a value. As t_result is one plain global, only one chain may
// run at a time.
struct CalculationError
{ };

// Owns one MPFR number. Copying sets the value in a number of its own, since copying the mpfr_t
// itself would leave two objects clearing the same memory.
class Extended
{
public:
    // The number is NaN until something sets it.
    Extended() { mpfr_init2(m_value, 64); }
    // Exact, as the 53 bits of a double fit into 64. It is deliberately usable as an implicit
    // conversion: chains pass plain doubles such as 1.0 where an Extended is expected.
    Extended(double x)
        : Extended()
    {
        mpfr_set_d(m_value, x, MPFR_RNDN);
    }
    Extended(const Extended &other)
        : Extended()
    {
        mpfr_set(m_value, other.m_value, MPFR_RNDN);
    }
    Extended &operator=(const Extended &other)
    {
        mpfr_set(m_value, other.m_value, MPFR_RNDN);
        return *this;
    }
    ~Extended() { mpfr_clear(m_value); }

    mpfr_ptr get() { return m_value; }
    mpfr_srcptr get() const { return m_value; }
    // Exact where long double has a 64-bit mantissa, as in the x87 format.
    long double value() const { return mpfr_get_ld(m_value, MPFR_RNDN); }

    /// this = operation(...) rounded to nearest, then where it lies among the subnormals.
    template<class Operation, class... Operands>
    static Extended of(Operation operation, const Operands &...operands)
    {
        Extended result;
        const int ternary = operation(result.get(), operands.get()..., MPFR_RNDN);
        // Subnormals have fewer bits, so the result may be rounded a second time. The ternary
        // value tells on which side of the exact result the first rounding fell, which keeps the
        // two from adding up to a wrong last bit.
        mpfr_subnormalize(result.get(), ternary, MPFR_RNDN);
        return result;
    }

private:
    mpfr_t m_value;
};

Extended operator+(const Extended &a, const Extended &b)
{
    return Extended::of(mpfr_add, a, b);
}
Extended operator-(const Extended &a, const Extended &b)
{
    return Extended::of(mpfr_sub, a, b);
}
Extended operator*(const Extended &a, const Extended &b)
{
    return Extended::of(mpfr_mul, a, b);
}
Extended operator/(const Extended &a, const Extended &b)
{
    // MPFR would give an infinity or NaN; the chain has to fail instead. The cotangent of 0 and
    // arcth(1) end here.
    if (mpfr_zero_p(b.get()))
        throw CalculationError();
    return Extended::of(mpfr_div, a, b);
}

// Points at a local of referenceChain(), so the function steps may only be used while a chain
// runs.
ChainResult *t_result = nullptr; // the chain running now

using Function = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using LibraryFunction = long double (*)(long double);

/// A function step, compared with the C library's answer on the same argument.
Extended step(Function function, LibraryFunction library, const Extended &x)
{
    Extended result = Extended::of(function, x);
    // A difference in the last bit is enough, and a NaN from the library counts as one too.
    if (library(x.value()) != result.value())
        t_result->libraryDiffers = true;
    return result;
}

Extended atan2Of(const Extended &y, const Extended &x)
{
    Extended result = Extended::of(mpfr_atan2, y, x);
    if (atan2l(y.value(), x.value()) != result.value())
        t_result->libraryDiffers = true;
    return result;
}

Extended sqrtOf(const Extended &x)
{
    // This is what rejects arcch(0.5): 0.25 - 1 is negative. Zero passes.
    if (mpfr_sgn(x.get()) < 0)
        throw CalculationError();
    return Extended::of(mpfr_sqrt, x);
}

Extended log2Of(const Extended &x)
{
    // Zero fails too, as its logarithm is infinite. The inverse hyperbolic chains rely on this
    // check for part of their domain.
    if (mpfr_sgn(x.get()) <= 0)
        throw CalculationError();
    return step(mpfr_log2, log2l, x);
}

// Angles this large get no function step: sine and cosine become 0 and the tangent fails.
bool atLeastTwoTo63(const Extended &x)
{
    return std::fabs(x.value()) >= 0x1p63L;
}

/// The chain's rounding to binary64, noted in `result`; beyond the binary64 range it fails.
double stored(const Extended &x, ChainResult &result)
{
    // Noted before the range check, so a value too large for binary64 stays in the list though the
    // chain fails: e^1000 fits the extended range but not a double.
    result.roundings.push_back(x.value());
    const double value = mpfr_get_d(x.get(), MPFR_RNDN);
    if (!std::isfinite(value))
        throw CalculationError();
    return value;
}

Extended naturalLog(const Extended &x)
{
    // Starts from e rounded to binary64, so this is the logarithm of that double, not exactly 1 /
    // ln 2.
    static const Extended log2OfE = log2Of(Extended(2.718281828459045));
    return log2Of(x) / log2OfE;
}

using Chain = std::function<double(double x, double y, double f, ChainResult &result)>;

double cosine(double x, double, double f, ChainResult &r)
{
    const Extended a = Extended(x) * Extended(f);
    // The early 0.0 does not pass through stored(), so it leaves no entry in the roundings.
    return atLeastTwoTo63(a) ? 0.0 : stored(step(mpfr_cos, cosl, a), r);
}

double sine(double x, double, double f, ChainResult &r)
{
    const Extended a = Extended(x) * Extended(f);
    return atLeastTwoTo63(a) ? 0.0 : stored(step(mpfr_sin, sinl, a), r);
}

// Returns the tangent unrounded to binary64, so that the cotangent divides by the full 64-bit
// value.
Extended tangentOf(double x, double f)
{
    const Extended a = Extended(x) * Extended(f);
    if (atLeastTwoTo63(a))
        throw CalculationError();
    return step(mpfr_tan, tanl, a);
}

Extended complement(double x)
{
    if (std::fabs(x) > 1.0)
        throw CalculationError();
    // The other leg of a right triangle with hypotenuse 1: x = 0.6 gives about 0.8, and x = 1 or
    // -1 gives 0.
    return sqrtOf(Extended(1.0) - Extended(x) * Extended(x));
}

// Dividing by f turns radians into the caller's unit: atan2(1, 1) is about 0.7854, which kDegree
// makes 45 and a factor of 1 leaves alone.
double arc(const Extended &y, const Extended &x, double f, ChainResult &r)
{
    return stored(atan2Of(y, x) / Extended(f), r);
}

double exponentialStored(const Extended &x, ChainResult &r)
{
    return stored(step(mpfr_exp, expl, x), r);
}

// Takes the already rounded double, so an exponential that became 0 fails in the division:
// ch(-800) is an error.
double reciprocalStored(double e, ChainResult &r)
{
    return stored(Extended(1.0) / Extended(e), r);
}

const std::map<std::string_view, Chain> &chains()
{
    static const std::map<std::string_view, Chain> table = {
        {"cos", cosine},
        {"sin", sine},
        {"tg",
         [](double x, double, double f, ChainResult &r) {
             return stored(tangentOf(x, f), r);
         }},
        {"ctg",
         [](double x, double, double f, ChainResult &r) {
             return stored(Extended(1.0) / tangentOf(x, f), r);
         }},
        {"arccos",
         [](double x, double, double f, ChainResult &r) {
             // The root goes in as y and x as x, which covers 0 to 180 degrees: arccos(-1) is
             // atan2(0, -1), or 180.
             return arc(complement(x), x, f, r);
         }},
        {"arcsin",
         [](double x, double, double f, ChainResult &r) {
             return arc(x, complement(x), f, r);
         }},
        {"arctg",
         [](double x, double, double f, ChainResult &r) {
             return arc(x, 1.0, f, r);
         }},
        {"arcctg",
         [](double x, double, double f, ChainResult &r) {
             // Gives angles between 0 and 180 degrees, so arcctg(-1) is 135 rather than -45.
             return arc(1.0, x, f, r);
         }},
        {"atan",
         [](double y, double x, double f, ChainResult &r) {
             return arc(y, x, f, r);
         }},
        {"ch",
         [](double x, double, double, ChainResult &r) {
             // Both e and its reciprocal are rounded to binary64 before they are added, so a
             // successful run notes three roundings.
             const double e = exponentialStored(x, r);
             return stored((Extended(e) + Extended(reciprocalStored(e, r))) / Extended(2.0), r);
         }},
        {"sh",
         [](double x, double, double, ChainResult &r) {
             const double e = exponentialStored(x, r);
             return stored((Extended(e) - Extended(reciprocalStored(e, r))) / Extended(2.0), r);
         }},
        {"th",
         [](double x, double, double, ChainResult &r) {
             // The exponential must fit a double even though the quotient is near 1: th(400) needs
             // e^800 and fails.
             const Extended e2 = exponentialStored(Extended(2.0) * Extended(x), r);
             return stored((e2 - Extended(1.0)) / (e2 + Extended(1.0)), r);
         }},
        {"cth",
         [](double x, double, double, ChainResult &r) {
             // At x = 0 the exponential is 1 and the divisor 0, so the chain fails.
             const Extended e2 = exponentialStored(Extended(2.0) * Extended(x), r);
             return stored((e2 + Extended(1.0)) / (e2 - Extended(1.0)), r);
         }},
        {"arcch",
         [](double x, double, double, ChainResult &r) {
             const Extended xx(x);
             // Below 1 either the root fails or, as for x = -2, the sum -2 + 1.73 is negative and
             // the logarithm fails.
             return stored(naturalLog(xx + sqrtOf(xx * xx - Extended(1.0))), r);
         }},
        {"arcsh",
         [](double x, double, double, ChainResult &r) {
             const Extended xx(x);
             return stored(naturalLog(xx + sqrtOf(xx * xx + Extended(1.0))), r);
         }},
        {"arcth",
         [](double x, double, double, ChainResult &r) {
             const Extended xx(x);
             // Beyond 1 in magnitude q is negative, and at -1 it is 0, so the logarithm fails; at
             // 1 the division does. For x = 0.5, q is 3 and the result about 0.549.
             const Extended q = (Extended(1.0) + xx) / (Extended(1.0) - xx);
             return stored(naturalLog(q) / Extended(2.0), r);
         }},
        {"arccth",
         [](double x, double, double, ChainResult &r) {
             const Extended xx(x);
             const Extended q = (xx + Extended(1.0)) / (xx - Extended(1.0));
             return stored(naturalLog(q) / Extended(2.0), r);
         }},
        {"log",
         [](double b, double x, double, ChainResult &r) {
             // Base 1 has the logarithm 0 and fails in the division; log with base 2 of 8 is 3 /
             // 1.
             return stored(log2Of(Extended(x)) / log2Of(Extended(b)), r);
         }},
        {"lg",
         [](double x, double, double, ChainResult &r) {
             static const Extended log2Of10 = log2Of(Extended(10.0));
             return stored(log2Of(Extended(x)) / log2Of10, r);
         }},
        {"ln",
         [](double x, double, double, ChainResult &r) {
             return stored(naturalLog(Extended(x)), r);
         }},
        {"exp",
         [](double x, double, double, ChainResult &r) {
             return exponentialStored(x, r);
         }},
        // Only powers with a non-integral exponent (or one beyond 32 bits) take this way.
        {"^",
         [](double a, double b, double, ChainResult &r) {
             // Zero to a positive power needs no step. Zero to any other power goes on to the next
             // check and fails there, as a negative base does.
             if (a == 0.0 && b > 0.0)
                 return 0.0;
             if (a <= 0.0)
                 throw CalculationError();
             // The logarithm and the product stay at 64 bits; only the final exponential is
             // rounded to binary64.
             const Extended p = Extended(b) * step(mpfr_log, logl, Extended(a));
             return stored(step(mpfr_exp, expl, p), r);
         }},
    };
    return table;
}

/// The x87 extended format's exponent range for the whole program.
struct ExtendedRange
{
    ExtendedRange()
    {
        // MPFR mantissas start at 1/2, so this makes 2^-16445 the smallest positive value, the
        // smallest extended subnormal. The subnormal rounding in Extended::of() depends on it.
        mpfr_set_emin(-16444);
        mpfr_set_emax(16384);
    }
};

} // namespace

ChainResult referenceChain(std::string_view name, double x, double y, double f)
{
    // Made on the first call, before any step or cached logarithm is computed.
    static const ExtendedRange range;
    ChainResult result;
    t_result = &result;
    try {
        // An unknown name makes at() throw std::out_of_range, which the handler below does not
        // catch, so it reaches the caller.
        result.value = chains().at(name)(x, y, f, result);
    } catch (const CalculationError &) {
        // The roundings and the library flag gathered before the failure are kept.
        result.value.reset();
    }
    return result;
}

const std::vector<std::string_view> &chainNames()
{
    // The views point at string literals in the table, so they stay valid. The order is the map's
    // sorted one, with "^" first.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const auto &entry : chains())
            all.push_back(entry.first);
        return all;
    }();
    return names;
}

} // namespace velmo::hardcases
