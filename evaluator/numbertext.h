// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmo {

/// A real as text: at most 15 significant digits, never an exponent, no trailing zeros.
/// 1/3 -> "0.333333333333333", 1e20 -> "100000000000000000000", -0.0 -> "0". The values that no
/// calculation gives are "INF", "-INF" and "NAN".
std::string realToText(double value);

/// "-2147483648", "0", "42".
std::string integerToText(int32_t value);

/// Outcome of reading decimal text: the value, or an overflow (a magnitude beyond binary64).
struct DecimalReading
{
    double value = 0.0;
    bool overflow = false;
};

/// Decimal text to real; never fails on the text itself: unknown characters are skipped,
/// a second "." ends the reading, digits after the point accumulate by repeated tenths
/// ("0.3" is 3 x 0.1). "12abc3" -> 123, "1,5" -> 15, "1e+5" -> 100000.
DecimalReading decimalTextToReal(std::string_view text);

/// Decimal text to a 32-bit integer: optional sign, then digits up to the first other character,
/// wrapping modulo 2^32. "" and "abc" give 0.
int32_t decimalTextToInteger(std::string_view text);

/// Hexadecimal text to a 32-bit pattern: optional "$", then hex digits up to the first other
/// character; only the last eight digits count. "FFFFFFFF" -> -1, "100000000" -> 0.
int32_t hexTextToInteger(std::string_view text);

} // namespace velmo
