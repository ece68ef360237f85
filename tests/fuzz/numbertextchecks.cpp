// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/numbertextchecks.h"

#include "evaluator/numbertext.h"
#include "tests/fuzz/fuzzcheck.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace velmo::fuzz {

namespace {

// Checks number formatting by the shape of the text and by reading it back, and integer parsing by
// comparing it with small restatements of the rules. A real value first passes the shape check,
// which guarantees a non-empty text, and then the checks of sign, whole-number digits and return
// value. The integer rules compute in unsigned 32-bit arithmetic, so over-long input wraps in a
// defined way instead of overflowing.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits from the first non-zero one to the last non-zero one.
int significantDigits(std::string_view text)
{
    // Leaving out sign and point first lets zeros on both sides of the point be trimmed alike:
    // "0.00120" gives 000120 and counts 2, while "1200.05" keeps its inner zeros and counts 6.
    std::string digits;
    for (const char c : text) {
        if (isDigit(c))
            digits += c;
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    return static_cast<int>(digits.find_last_not_of('0') - first + 1);
}

void checkShape(std::string_view text)
{
    const std::string shown(text);
    check(text != "-0", "realToText wrote a signed zero", shown);
    std::string_view magnitude = text;
    if (!magnitude.empty() && magnitude.front() == '-')
        magnitude.remove_prefix(1);
    check(!magnitude.empty() && isDigit(magnitude.front()),
          "realToText wrote no digit before the point", shown);
    // Lets "0" and "0.5" through but not "05".
    check(magnitude.front() != '0' || magnitude.size() == 1 || magnitude[1] == '.',
          "realToText wrote a leading zero", shown);
    const std::size_t point = magnitude.find('.');
    // Only the first point is excused, so a second one, an exponent letter or another sign fails.
    for (std::size_t i = 0; i < magnitude.size(); ++i)
        check(isDigit(magnitude[i]) || i == point, "realToText wrote a stray character", shown);
    // Zeros at the end matter only after a point: "100" passes, "1.50" and "1." do not.
    if (point != std::string_view::npos)
        check(magnitude.back() != '0' && magnitude.back() != '.',
              "realToText left trailing zeros or a trailing point", shown);
    check(significantDigits(text) <= 15, "realToText wrote more than 15 significant digits", shown);
}

// The text has at most 15 significant digits and the reading accumulates tenths, so the way
// back is close but not exact; the absolute part covers subnormal values, whose tenths lose
// precision as they shrink.
bool closeEnough(double read, double value)
{
    // For a value of 0 the relative part vanishes and only the absolute one is left.
    return std::fabs(read - value) <= 1e-12 * std::fabs(value) + 1e-315;
}

int32_t decimalIntegerRule(std::string_view text)
{
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        at = 1;
    // Wraps modulo 2^32: "4294967297" gives 1. Negating while still unsigned lets "-2147483648"
    // reach the smallest int32_t. Reading stops at the first non-digit, so a lone sign or an empty
    // text gives 0.
    uint32_t value = 0;
    for (; at < text.size() && isDigit(text[at]); ++at)
        value = value * 10u + static_cast<uint32_t>(text[at] - '0');
    return static_cast<int32_t>(negative ? 0u - value : value);
}

int hexDigitValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int32_t hexIntegerRule(std::string_view text)
{
    // The "$" is optional. Each digit shifts four bits in, so only the last eight digits count:
    // "$100000001" gives 1.
    std::size_t at = !text.empty() && text[0] == '$' ? 1 : 0;
    uint32_t value = 0;
    for (; at < text.size() && hexDigitValue(text[at]) >= 0; ++at)
        value = (value << 4) | static_cast<uint32_t>(hexDigitValue(text[at]));
    return static_cast<int32_t>(value);
}

} // namespace

void checkRealText(double value)
{
    const std::string text = realToText(value);
    checkShape(text);
    // Negative zero is not below 0.0, so it must be written without a sign.
    check((text.front() == '-') == (value < 0.0), "realToText wrote the wrong sign", text);
    // Below 10^15 a whole number has at most 15 digits, so rounding to 15 loses nothing, and the
    // cast to int64_t stays in range.
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        check(text == std::to_string(static_cast<int64_t>(value)),
              "realToText wrote a whole number inexactly", text);
    const DecimalReading reading = decimalTextToReal(text);
    // Rounding to 15 digits may carry the largest doubles past the binary64 range.
    if (reading.overflow) {
        // The largest double, about 1.7976931348623157e308, rounds to 1.79769313486232e308, which
        // is out of range. An overflow is accepted only for magnitudes above the point where
        // rounding goes up to that text.
        check(std::fabs(value) > 1.797693134862315e308, "realToText text overflows when read",
              text);
        return;
    }
    check(closeEnough(reading.value, value), "realToText text reads back to another value", text);
}

void checkNumberReadings(std::string_view text)
{
    const DecimalReading reading = decimalTextToReal(text);
    check(reading.overflow || std::isfinite(reading.value),
          "decimalTextToReal gave a NaN or an infinity without overflow", text);
    // Runs on arbitrary text, so the parsers must also agree with the rules on where a number ends
    // and on what a text without digits gives.
    check(decimalTextToInteger(text) == decimalIntegerRule(text),
          "decimalTextToInteger disagrees with its rule", text);
    check(hexTextToInteger(text) == hexIntegerRule(text),
          "hexTextToInteger disagrees with its rule", text);
}

} // namespace velmo::fuzz
