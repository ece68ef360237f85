// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluator/numbertext.h"

#include "evaluator/decimalliteral.h"
#include "evaluator/extended.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

// Nothing here consults the C or C++ locale: digits, "-" and "." are always ASCII.

namespace velmo {

namespace {

// Below this every step r * 10 + d is exact in binary64, so it equals the extended-then-rounded
// step and can be done in plain double arithmetic.
constexpr double kExactWholeLimit = 9.0e14;

// Exponents beyond this make 10^|e| leave the extended range; clamping the exponent text there
// (instead of wrapping it modulo 2^32) gives huge exponents their true outcome.
constexpr int kMaxExponent = std::numeric_limits<long double>::max_exponent10;
constexpr int32_t kExponentClamp = 1'000'000;

struct Accumulator
{
    double value = 0.0;
    int fractionDigits = 0;
    bool overflow = false;

    void wholeDigit(int digit)
    {
        if (value < kExactWholeLimit) {
            value = value * 10.0 + digit;
            return;
        }
        const long double next = static_cast<long double>(value) * 10.0L + digit;
        if (!fitsBinary64(next)) {
            overflow = true;
            return;
        }
        value = static_cast<double>(next);
    }

    void fractionDigit(int digit)
    {
        ++fractionDigits;
        // A zero digit adds nothing; past the table the scale is zero.
        if (digit == 0 || fractionDigits >= kTenthsCount)
            return;
        const long double term = static_cast<long double>(digit) * kTenths[fractionDigits];
        value = static_cast<double>(static_cast<long double>(value) + term);
    }
};

/// 10^exponent by binary exponentiation in the extended format (square the base for each bit,
/// multiply it in for each set bit); exponent <= kMaxExponent, so nothing overflows.
long double powerOfTen(int32_t exponent)
{
    long double result = 1.0L;
    long double base = 10.0L;
    for (;;) {
        if (exponent & 1)
            result *= base;
        exponent >>= 1;
        if (exponent == 0)
            return result;
        base *= base;
    }
}

/// r * 10^e rounded to binary64; e is the clamped exponent.
DecimalReading scaleByPowerOfTen(double value, int32_t exponent)
{
    if (exponent == 0 || value == 0.0)
        return {value, false};
    if (exponent > kMaxExponent)
        return {0.0, true};
    if (exponent < -kMaxExponent)
        return {0.0, false};
    const long double power = powerOfTen(exponent < 0 ? -exponent : exponent);
    const long double scaled = exponent > 0 ? value * power : value * (1.0L / power);
    if (!fitsBinary64(scaled))
        return {0.0, true};
    return {static_cast<double>(scaled), false};
}

/// Decimal text to integer with the wrap-around replaced by clamping at ±kExponentClamp.
int32_t clampedExponent(std::string_view digits, bool negative)
{
    int32_t exponent = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            break;
        exponent = exponent * 10 + (c - '0');
        if (exponent >= kExponentClamp) {
            exponent = kExponentClamp;
            break;
        }
    }
    return negative ? -exponent : exponent;
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

int hexValue(char c)
{
    if (c <= '9')
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

/// Rounds a positive x below 2^63 to the nearest integer, ties to even, whatever the FPU mode.
uint64_t nearestInteger(long double x)
{
    uint64_t whole = static_cast<uint64_t>(x);
    const long double fraction = x - static_cast<long double>(whole);
    if (fraction > 0.5L || (fraction == 0.5L && (whole & 1) != 0))
        ++whole;
    return whole;
}

void stripTrailingZeros(std::string &text)
{
    std::size_t end = text.size();
    while (text[end - 1] == '0')
        --end;
    if (text[end - 1] == '.')
        --end;
    text.resize(end);
}

} // namespace

// The scaling loops below run on the x87 unit, whose speed on some processors depends on where they
// lie against 64-byte lines: velmo-eval ran a third slower once unrelated code had moved this
// function by 304 bytes. Aligned to a line, it keeps one speed wherever the linker puts it.
#if defined(__GNUC__)
#define VELMO_LINE_ALIGNED __attribute__((aligned(64)))
#else
#define VELMO_LINE_ALIGNED
#endif

VELMO_LINE_ALIGNED std::string realToText(double value)
{
    if (value == 0.0)
        return "0";
    // Never the result of a calculation, but a value from elsewhere must not hang the scaling.
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0.0 ? "-INF" : "INF";
    // Scale the magnitude into [10^14, 10^15) by rounded steps of ten in the extended format and
    // round it to a 15-digit integer; n counts the digits before the decimal point.
    long double x = value < 0.0 ? -static_cast<long double>(value) : value;
    int n = 15;
    while (x < 1e14L) {
        x *= 10.0L;
        --n;
    }
    while (x >= 1e15L) {
        x /= 10.0L;
        ++n;
    }
    uint64_t digits = nearestInteger(x);
    if (digits == 1'000'000'000'000'000) { // 999999999999999.5 and above carry into a new digit
        digits = 100'000'000'000'000;
        ++n;
    }
    char significant[15];
    for (int i = 14; i >= 0; --i) {
        significant[i] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }

    std::string text;
    text.reserve(n > 0 ? static_cast<std::size_t>(n) + 18 : static_cast<std::size_t>(18 - n));
    if (value < 0.0)
        text += '-';
    if (n >= 15) {
        text.append(significant, 15);
        text.append(static_cast<std::size_t>(n - 15), '0');
    } else if (n > 0) {
        text.append(significant, static_cast<std::size_t>(n));
        text += '.';
        text.append(significant + n, static_cast<std::size_t>(15 - n));
        stripTrailingZeros(text);
    } else {
        text += "0.";
        text.append(static_cast<std::size_t>(-n), '0');
        text.append(significant, 15);
        stripTrailingZeros(text);
    }
    return text;
}

std::string integerToText(int32_t value)
{
    // The magnitude as unsigned, so that -2147483648 needs no special case.
    uint32_t magnitude =
        value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    char buffer[11];
    char *begin = buffer + sizeof buffer;
    do {
        *--begin = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--begin = '-';
    return std::string(begin, buffer + sizeof buffer);
}

DecimalReading decimalTextToReal(std::string_view text)
{
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        i = 1;
    Accumulator accumulator;
    bool point = false;
    DecimalReading reading;
    for (; i < text.size() && !accumulator.overflow; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (point)
                accumulator.fractionDigit(c - '0');
            else
                accumulator.wholeDigit(c - '0');
        } else if (c == '.') {
            if (point)
                break;
            point = true;
        } else if (c == 'E' || c == 'e') {
            std::string_view rest = text.substr(i + 1);
            bool negativeExponent = false;
            if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
                negativeExponent = rest[0] == '-';
                rest.remove_prefix(1);
            }
            reading = scaleByPowerOfTen(accumulator.value, clampedExponent(rest, negativeExponent));
            if (reading.overflow)
                return {0.0, true};
            return {negative ? -reading.value : reading.value, false};
        }
    }
    if (accumulator.overflow)
        return {0.0, true};
    return {negative ? -accumulator.value : accumulator.value, false};
}

DecimalReading decimalMantissaToReal(std::string_view mantissa)
{
    Accumulator accumulator;
    std::size_t i = 0;
    for (; i < mantissa.size() && mantissa[i] != '.'; ++i) {
        accumulator.wholeDigit(mantissa[i] - '0');
        if (accumulator.overflow)
            return {0.0, true};
    }
    for (++i; i < mantissa.size(); ++i)
        accumulator.fractionDigit(mantissa[i] - '0');
    return {accumulator.value, false};
}

DecimalReading scaledByPowerOfTen(double value, std::string_view exponentDigits, bool negative)
{
    return scaleByPowerOfTen(value, clampedExponent(exponentDigits, negative));
}

int32_t decimalTextToInteger(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        i = 1;
    }
    uint32_t value = 0; // unsigned, so that the wrap-around modulo 2^32 is defined
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + static_cast<uint32_t>(text[i] - '0');
    if (negative)
        value = 0u - value;
    return static_cast<int32_t>(value);
}

int32_t hexTextToInteger(std::string_view text)
{
    std::size_t i = !text.empty() && text[0] == '$' ? 1 : 0;
    uint32_t value = 0;
    for (; i < text.size() && isHexDigit(text[i]); ++i)
        value = (value << 4) | static_cast<uint32_t>(hexValue(text[i]));
    return static_cast<int32_t>(value);
}

} // namespace velmo
