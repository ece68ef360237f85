// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evaluator/numbertext.h"

#include <array>
#include <string_view>

// The pieces of the decimal conversion that the lexer uses to convert a number while it scans it.

namespace velmo {

/// Digits after the point accumulate with a scale of repeated tenths: s(0) = 1 and
/// s(k) = binary64(s(k-1) * 0.1), the product taken in the extended format; digit k adds
/// d * s(k). The scale reaches zero well before the end of the table and stays there.
inline constexpr int kTenthsCount = 400;

constexpr std::array<double, kTenthsCount> makeTenths()
{
    std::array<double, kTenthsCount> tenths {};
    double scale = 1.0;
    for (double &tenth : tenths) {
        tenth = scale;
        scale = static_cast<double>(static_cast<long double>(scale) * 0.1L);
    }
    return tenths;
}

inline constexpr std::array<double, kTenthsCount> kTenths = makeTenths();
static_assert(kTenths[kTenthsCount - 1] == 0.0);

/// Up to this many digits before the point every step r * 10 + d is exact (below 2^53), so a
/// plain integer gives the same value as the digit-by-digit steps.
inline constexpr int kExactWholeDigits = 15;

/// The digits and the point of a decimal number before any exponent ("12", "1.5", ".5", "5."),
/// converted as decimalTextToReal() does; overflows only with some 309 digits before the point.
DecimalReading decimalMantissaToReal(std::string_view mantissa);

/// value * 10^e rounded to binary64, e being the exponent digits with their sign. The exponent
/// saturates instead of wrapping, and a power of ten beyond the extended range gives 0 or an
/// overflow by the magnitude it stands for.
DecimalReading scaledByPowerOfTen(double value, std::string_view exponentDigits, bool negative);

} // namespace velmo
