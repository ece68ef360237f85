// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/baseconversion/baseconversion.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace velmo {
namespace {

constexpr const char *kDecimal = "0123456789";
constexpr const char *kHex = "0123456789ABCDEF";

// Values worked out independently (Python's int and hex).
struct KnownValue
{
    const char *decimal;
    const char *hex;
};

class KnownLargeValuesTest : public ::testing::TestWithParam<KnownValue>
{ };

TEST_P(KnownLargeValuesTest, ConvertBothWays)
{
    const KnownValue &value = GetParam();
    EXPECT_EQ(convertNumber(value.decimal, kDecimal, kHex), value.hex);
    EXPECT_EQ(convertNumber(value.hex, kHex, kDecimal), value.decimal);
}

INSTANTIATE_TEST_SUITE_P(
    FarBeyond32Bits, KnownLargeValuesTest,
    ::testing::Values(KnownValue {"1234567890123456789012345678901234567890",
                                  "3A0C92075C0DBF3B8ACBC5F96CE3F0AD2"},
                      KnownValue {"9999999999999999999999999999999999999999",
                                  "1D6329F1C35CA4BFABB9F560FFFFFFFFFF"},
                      KnownValue {"1606938044258990275541962092341162602522202993782792835313721",
                                  "100000000000000000000000000000000000000000000003039"}));

std::string randomDecimal(std::size_t length, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> digit(0, 9);
    std::string text(length, '0');
    for (char &c : text)
        c = static_cast<char>('0' + digit(random));
    text[0] = '7'; // no leading zero, so the round trip gives the same text back
    return text;
}

TEST(LargeValues, HundredThousandDecimalDigitsGoToHexAndBack)
{
    const std::string decimal = randomDecimal(100000, 1);
    const std::optional<std::string> hex = convertNumber(decimal, kDecimal, kHex);
    ASSERT_TRUE(hex);
    // 100,000 decimal digits starting with 7 take 83,049 hexadecimal digits.
    EXPECT_EQ(hex->size(), 83049u);
    EXPECT_NE(hex->front(), '0');
    EXPECT_EQ(convertNumber(*hex, kHex, kDecimal), decimal);
}

TEST(LargeValues, PowerOfTwoBasesShareBits)
{
    // 4096 hex digits are 16,384 bits: each hex digit becomes four binary ones.
    std::string hex(4096, 'F');
    hex[0] = '9';
    const std::optional<std::string> binary = convertNumber(hex, kHex, "01");
    ASSERT_TRUE(binary);
    EXPECT_EQ(binary->substr(0, 8), "10011111");
    EXPECT_EQ(binary->size(), 16384u);
    EXPECT_EQ(binary->find('0', 4), std::string::npos);
}

TEST(LargeValues, PositionsDoNotWrapAfterAHundred)
{
    // A 1 followed by 150 zeros: 10^150, which a wrapping position would read as 10^49.
    const std::string number = "1" + std::string(150, '0');
    EXPECT_EQ(convertNumber(number, kDecimal, kDecimal), number);
}

} // namespace
} // namespace velmo
