// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluator/correctsteps.h"

#include <mpfr.h>

namespace velmo {

namespace {

// The x87 extended format in MPFR's terms, whose exponents count from a mantissa in [1/2, 1):
// normal numbers from 2^-16382 and below 2^16384, subnormals down to 2^-16445.
constexpr mpfr_prec_t kPrecision = 64;
constexpr mpfr_exp_t kMinExponent = -16444;
constexpr mpfr_exp_t kMaxExponent = 16384;

/// The extended exponent range while it lives; the range the process had before afterwards.
class ExtendedRange
{
public:
    ExtendedRange()
        : m_min(mpfr_get_emin())
        , m_max(mpfr_get_emax())
    {
        mpfr_set_emin(kMinExponent);
        mpfr_set_emax(kMaxExponent);
    }
    ~ExtendedRange()
    {
        mpfr_set_emin(m_min);
        mpfr_set_emax(m_max);
    }
    ExtendedRange(const ExtendedRange &) = delete;
    ExtendedRange &operator=(const ExtendedRange &) = delete;

private:
    mpfr_exp_t m_min;
    mpfr_exp_t m_max;
};

class Number
{
public:
    Number() { mpfr_init2(m_value, kPrecision); }
    explicit Number(long double x)
        : Number()
    {
        mpfr_set_ld(m_value, x, MPFR_RNDN); // exact: the precisions are the same
    }
    ~Number() { mpfr_clear(m_value); }
    Number(const Number &) = delete;
    Number &operator=(const Number &) = delete;

    mpfr_ptr get() { return m_value; }

private:
    mpfr_t m_value;
};

/// Rounds the result of an MPFR operation that returned `ternary` once more where it lies among
/// the subnormals, then hands it over (exactly) as a long double.
long double extended(Number &result, int ternary)
{
    mpfr_subnormalize(result.get(), ternary, MPFR_RNDN);
    return mpfr_get_ld(result.get(), MPFR_RNDN);
}

using UnaryFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

long double correctly(UnaryFunction function, long double x)
{
    const ExtendedRange range;
    Number argument(x);
    Number result;
    return extended(result, function(result.get(), argument.get(), MPFR_RNDN));
}

} // namespace

long double CorrectSteps::sin(long double x)
{
    return correctly(mpfr_sin, x);
}

long double CorrectSteps::cos(long double x)
{
    return correctly(mpfr_cos, x);
}

long double CorrectSteps::tan(long double x)
{
    return correctly(mpfr_tan, x);
}

long double CorrectSteps::atan2(long double y, long double x)
{
    const ExtendedRange range;
    Number first(y);
    Number second(x);
    Number result;
    return extended(result, mpfr_atan2(result.get(), first.get(), second.get(), MPFR_RNDN));
}

long double CorrectSteps::exp(long double x)
{
    return correctly(mpfr_exp, x);
}

long double CorrectSteps::log(long double x)
{
    return correctly(mpfr_log, x);
}

long double CorrectSteps::log2(long double x)
{
    return correctly(mpfr_log2, x);
}

} // namespace velmo
