// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers to text and text to numbers.

#include "evaluator/numbertext.h"
#include "tests/evaluator/outcome.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace velmo {
namespace {

struct RealRow
{
    double value;
    std::string text;
};

// The value is rounded to fifteen significant digits, zeros fill the places up to the decimal
// point and trailing zeros after it are dropped. 123456789012345678 keeps 123456789012346 and
// gains three zeros; 0.1 + 0.2, which is 0.30000000000000004, becomes 0.3. Negative zero loses its
// sign.
TEST(RealToText, FifteenSignificantDigitsAndNoExponent)
{
    const RealRow rows[] = {
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {100, "100"},
        {-2.5, "-2.5"},
        {123.456, "123.456"},
        {0.00001, "0.00001"},
        {3.141592653589793, "3.14159265358979"},
        {2.718281828459045, "2.71828182845905"},
        {1e20, "100000000000000000000"},
        {123456789012345678.0, "123456789012346000"},
        {99999999999999.98, "100000000000000"},
        {6.123233995736766e-17, "0.0000000000000000612323399573677"},
        {14, "14"},
        {1200, "1200"},
        {1234567890.123456789, "1234567890.12346"},
        {0.0, "0"},
        {-0.0, "0"},
        {999999999999999.9, "1000000000000000"}, // rounding carries into a new digit
        {1.5e25, "15000000000000000000000000"},
        // Fifteen nines stay fifteen nines, above and below 1.
        {999999999999999, "999999999999999"},
        {0.999999999999999, "0.999999999999999"},
        {99999999999999.9, "99999999999999.9"},
        {0.5, "0.5"},
        {1e14, "100000000000000"},
        {1e15, "1000000000000000"},
        {-1e-5, "-0.00001"},
        {2147483648.0, "2147483648"},
        {1000000000000005.0, "1000000000000000"}, // a tie at the 15th digit goes to even
        {1000000000000015.0, "1000000000000020"}, // and so upwards from an odd digit
    };
    for (const RealRow &row : rows)
        EXPECT_EQ(realToText(row.value), row.text) << "value: " << row.value;
}

TEST(RealToText, ExtremeMagnitudesGiveLongTexts)
{
    EXPECT_EQ(realToText(1e300), withZeros("1", 300));
    // DBL_MAX is about 1.8e308 and so has 309 digits before the point: 15 significant ones and 294
    // zeros.
    EXPECT_EQ(realToText(DBL_MAX), withZeros("179769313486232", 294));
    EXPECT_EQ(realToText(-DBL_MAX), withZeros("-179769313486232", 294));
    EXPECT_EQ(realToText(std::numeric_limits<double>::denorm_min()),
              withZeros("0.", 323, "494065645841247"));
    // Only fourteen digits follow the zeros, because the fifteenth digit of
    // 2.2250738585072014e-308 is a 0 and is dropped.
    EXPECT_EQ(realToText(DBL_MIN), withZeros("0.", 307, "22250738585072"));
}

TEST(RealToText, NonFiniteValuesHaveAText)
{
    EXPECT_EQ(realToText(std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(realToText(-std::numeric_limits<double>::infinity()), "-INF");
    EXPECT_EQ(realToText(std::numeric_limits<double>::quiet_NaN()), "NAN");
}

TEST(IntegerToText, DigitsWithoutLeadingZeros)
{
    EXPECT_EQ(integerToText(0), "0");
    EXPECT_EQ(integerToText(42), "42");
    EXPECT_EQ(integerToText(-7), "-7");
    // INT32_MIN has no positive counterpart in 32 bits, so a conversion that simply negates its
    // argument would fail here.
    EXPECT_EQ(integerToText(INT32_MIN), "-2147483648");
    EXPECT_EQ(integerToText(INT32_MAX), "2147483647");
}

struct DecimalRow
{
    const char *text;
    double value;
};

// Each digit after the point is added as the digit times a running power of 0.1, so the results
// are those of these steps and not always the nearest binary64. The comparison is exact, which is
// why 0.3 must be written as 0.30000000000000004.
TEST(DecimalTextToReal, ReadsLeftToRightAndNeverFails)
{
    const DecimalRow rows[] = {
        {"0.3", 0.30000000000000004}, // 3 x 0.1, just above the binary64 nearest 0.3
        {"0.1", 0.1},
        {"0.2", 0.2},
        {"1,5", 15}, // other characters are skipped
        {"12abc3", 123},
        {"+5", 5},
        {"1.2.3", 1.2}, // a second point ends the reading
        {"1e+5", 100000},
        {"1.5e-1", 0.15},
        {"-", 0},
        {"", 0},
        {"1e007", 1e7},
        {"1e", 1},
        {"1e+-5", 1}, // the exponent reads as an integer: "+-5" is 0
        {"-2.5", -2.5},
        {"1e-400", 0},
        {"1e-5000", 0},
        {"0e5000", 0},
        {"1e-4294967297", 0},
    };
    for (const DecimalRow &row : rows) {
        const DecimalReading reading = decimalTextToReal(row.text);
        EXPECT_FALSE(reading.overflow) << "text: " << row.text;
        EXPECT_EQ(reading.value, row.value) << "text: " << row.text;
    }
}

// The last two texts enclose the limit: DBL_MAX is 1.7976931348623157e308, so 1.79769313486232e308
// lies beyond it and 1.79769313486231e308 still fits. If the exponent wrapped modulo 2^32,
// 1e4294967297 would read as 10.
TEST(DecimalTextToReal, BeyondBinary64IsAnOverflow)
{
    for (const char *text :
         {"1e999", "1e309", "-1e309", "1e4294967297", "1e5000", "179769313486232e294"}) {
        EXPECT_TRUE(decimalTextToReal(text).overflow) << "text: " << text;
    }
    EXPECT_FALSE(decimalTextToReal("179769313486231e294").overflow);
}

// The conversion done exactly as its steps read: one extended operation, rounded to binary64, per
// digit, and the power of ten by binary exponentiation. The fast paths must match it bit for bit.
double literalDecimal(std::string_view text)
{
    std::size_t i = 0;
    // Only a leading minus needs handling; a plus falls through the loop like any other skipped
    // character.
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        i = 1;
    double r = 0;
    double s = 1;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9' && !point) {
            // The cast back to double after each digit is part of the definition. Keeping r
            // extended until the end would round once instead of once per digit and change the
            // last bit of long numbers.
            r = static_cast<double>(static_cast<long double>(r) * 10 + (c - '0'));
        } else if (c >= '0' && c <= '9') {
            // s is rounded at each step too, so its error grows with the number of decimals. For
            // "0.3", s becomes 0.1 and r becomes 3 x 0.1, which rounds to 0.30000000000000004.
            s = static_cast<double>(static_cast<long double>(s) * 0.1L);
            r = static_cast<double>(static_cast<long double>(r)
                                    + (c - '0') * static_cast<long double>(s));
        } else if (c == '.') {
            if (point)
                break;
            point = true;
        } else if (c == 'e' || c == 'E') {
            // This reading wraps modulo 2^32, so the function is a valid reference only for
            // exponents that fit 32 bits, as those in the test below do.
            const int32_t e = decimalTextToInteger(text.substr(i + 1));
            long double p = 1;
            long double base = 10;
            // Negating as unsigned keeps the smallest int32_t defined. For e = 5 the bits are 101:
            // p becomes 10, base goes through 100 to 10000, and p ends as 100000.
            for (uint32_t n = e < 0 ? 0u - static_cast<uint32_t>(e) : e; n != 0; n >>= 1) {
                if (n & 1)
                    p *= base;
                if (n > 1)
                    base *= base;
            }
            // A negative exponent multiplies by the extended reciprocal; dividing r by p could
            // round differently.
            r = static_cast<double>(e < 0 ? r * (1 / p) : r * p);
            break;
        }
    }
    // The sign comes last, so "-0" gives negative zero.
    return negative ? -r : r;
}

TEST(DecimalTextToReal, MatchesTheDigitByDigitStepsBitForBit)
{
    // Chosen for their rounding: 9007199254740993 is 2^53 + 1, halfway between two binary64
    // values, others lie at the ends of the range, and the last has more zeros than the smallest
    // denormal.
    std::vector<std::string> texts = {
        "123456789012345678901234567890.123456789",
        "3.14159265358979323846264338327950288",
        "0.000000000000000000000000123",
        "9007199254740993",
        "9007199254740995.5",
        "900719925474099.7",
        "1e23",
        "8.98846567431158e307",
        "2.2250738585072014e-308",
        "4.9e-324",
        "1.7976931348623157e308",
        std::string("0.").append(400, '9'),
        withZeros("0.", 330, "1"),
    };
    // The fixed seed gives the same texts on each run. Plain remainders are used because the
    // results of the standard distributions may differ between libraries.
    std::mt19937 random(12345);
    for (int n = 0; n < 3000; ++n) {
        std::string text;
        const int digits = 1 + static_cast<int>(random() % 40);
        // May equal digits, in which case the text gets no point at all.
        const int point = static_cast<int>(random() % (digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        if (random() % 3 == 0) {
            text += 'e';
            // Exponents run from -320 to 319, so some texts underflow and some overflow.
            text += std::to_string(static_cast<int>(random() % 640) - 320);
        }
        texts.push_back(text);
    }
    for (const std::string &text : texts) {
        const DecimalReading reading = decimalTextToReal(text);
        const double expected = literalDecimal(text);
        // Once the reference leaves binary64 only the overflow flag counts; the value is not
        // compared.
        if (!std::isfinite(expected)) {
            EXPECT_TRUE(reading.overflow) << "text: " << text;
            continue;
        }
        EXPECT_EQ(std::bit_cast<uint64_t>(reading.value), std::bit_cast<uint64_t>(expected))
            << "text: " << text;
    }
}

// Unlike decimalTextToReal, this stops at the first character that is no digit: "+12x3" is 12, and
// "--1" is 0 because the second sign already ends it. 4294967297 is 2^32 + 1 and leaves 1.
TEST(DecimalTextToInteger, WrapsModulo2To32)
{
    EXPECT_EQ(decimalTextToInteger(""), 0);
    EXPECT_EQ(decimalTextToInteger("abc"), 0);
    EXPECT_EQ(decimalTextToInteger("-"), 0);
    EXPECT_EQ(decimalTextToInteger("--1"), 0);
    EXPECT_EQ(decimalTextToInteger("+12x3"), 12);
    EXPECT_EQ(decimalTextToInteger("-2147483648"), INT32_MIN);
    EXPECT_EQ(decimalTextToInteger("4294967297"), 1);
    EXPECT_EQ(decimalTextToInteger("007"), 7);
}

// Higher digits are shifted out, so nine digits 123456789 leave 0x23456789, and FFFFFFFF is read
// as two's complement, -1.
TEST(HexTextToInteger, OnlyTheLastEightDigitsCount)
{
    EXPECT_EQ(hexTextToInteger("FF"), 255);
    EXPECT_EQ(hexTextToInteger("$ff"), 255);
    EXPECT_EQ(hexTextToInteger("FFFFFFFF"), -1);
    EXPECT_EQ(hexTextToInteger("100000000"), 0);
    EXPECT_EQ(hexTextToInteger("123456789"), 0x23456789);
    EXPECT_EQ(hexTextToInteger("$"), 0);
    EXPECT_EQ(hexTextToInteger("12G3"), 0x12);
}

} // namespace
} // namespace velmo
