// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/baseconversion/baseconversion.h"
#include "tests/dialogs/baseconversion/referenceconversion.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

namespace velmo {
namespace {

using testing::literalSteps;
using testing::referenceConversion;
using testing::referenceValue;
using testing::utf8Of;

// Checks convertNumber against three sources of truth: a table of fixed results, the literal
// 32-bit steps for short random texts, and a schoolbook conversion for numbers of up to 1000
// characters. The digit value of a character is its index in the source alphabet, and the
// alphabet's length is the base. Characters outside the alphabet count as zero but keep their
// position. The random tests build their texts as code points, where one element is one character,
// and utf8Of turns them into the UTF-8 that convertNumber takes.
constexpr const char *kBinary = "01";
constexpr const char *kOctal = "01234567";
constexpr const char *kDecimal = "0123456789";
constexpr const char *kHex = "0123456789ABCDEF";

struct Case
{
    // Shown by PrintTo in GoogleTest's messages in place of the raw texts, some of which are not
    // valid UTF-8.
    const char *what;
    std::string number;
    std::string source;
    std::string target;
    std::optional<std::string> expected; // nothing: no digit is written
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.what;
}

class ConvertNumberTest : public ::testing::TestWithParam<Case>
{ };

TEST_P(ConvertNumberTest, GivesTheExpectedDigits)
{
    const Case &c = GetParam();
    EXPECT_EQ(convertNumber(c.number, c.source, c.target), c.expected);
}

// Cyrillic digits: а б в г д (two UTF-8 bytes each).
const std::string kCyrillic5 = "абвгд";

// Some rows worked out: "1.5" is 1*100 + 0*10 + 5 = 105. In "abb" the letter b stands at 1 and 2
// and so weighs 3, which makes "bb" in base 3 equal to 3*3 + 3 = 12. 5 written with "0011" has the
// base 4 digits 1 and 1, and index 1 is again "0", hence "00". 19 in base 4 is 1, 0, 3, which
// picks the bytes E2, 82 and AC. An empty number has the value zero, so it is written as the first
// target character.
INSTANTIATE_TEST_SUITE_P(
    Rules, ConvertNumberTest,
    ::testing::Values(
        Case {"zero to binary", "0", kDecimal, kBinary, "0"},
        Case {"one to binary", "1", kDecimal, kBinary, "1"},
        Case {"255 to hex", "255", kDecimal, kHex, "FF"},
        Case {"7 to octal", "7", kDecimal, kOctal, "7"},
        Case {"8 to octal", "8", kDecimal, kOctal, "10"},
        Case {"101 from binary", "101", kBinary, kDecimal, "5"},
        Case {"eight ones from binary to hex", "11111111", kBinary, kHex, "FF"},
        Case {"9 to the letters A to F", "9", kDecimal, "ABCDEF", "BD"},
        Case {"12 to binary", "12", kDecimal, kBinary, "1100"},
        Case {"FF from hex", "FF", kHex, kDecimal, "255"},
        Case {"leading zeros vanish", "007", kDecimal, kDecimal, "7"},
        Case {"largest 32-bit value", "2147483647", kDecimal, kHex, "7FFFFFFF"},
        Case {"one past it does not wrap", "2147483648", kDecimal, kHex, "80000000"},
        Case {"2^32 does not wrap", "4294967296", kDecimal, kHex, "100000000"},
        Case {"sign is a zero digit", "-5", kDecimal, kDecimal, "5"},
        Case {"sign still uses a position", "5-", kDecimal, kDecimal, "50"},
        Case {"point is a zero digit", "1.5", kDecimal, kDecimal, "105"},
        Case {"lower case outside an upper-case alphabet", "ff", kHex, kDecimal, "0"},
        Case {"spaces are zero digits", "1 1", kDecimal, kDecimal, "101"},
        Case {"repeated character adds each index", "b", "abb", kDecimal, "3"},
        Case {"repeated character at two positions", "bb", "abb", kDecimal, "12"},
        Case {"repeated character beside a single one", "ab", "aab", kDecimal, "5"},
        Case {"empty number", "", kDecimal, "ABCDEF", "A"},
        Case {"no known digit", "xyz", kDecimal, kHex, "0"},
        Case {"empty source alphabet", "123", "", kDecimal, "0"},
        Case {"one-character source alphabet", "111", "1", kDecimal, "0"},
        Case {"empty target alphabet", "9", kDecimal, "", std::nullopt},
        Case {"one-character target, non-zero value", "5", kDecimal, "x", std::nullopt},
        Case {"one-character target, zero", "0", kDecimal, "x", "x"},
        Case {"repeated target characters are taken by index", "5", kDecimal, "0011", "00"},
        Case {"Cyrillic source digits", "вба", "абв", kDecimal, "21"},
        Case {"Cyrillic target digits", "5", kDecimal, kCyrillic5, "ба"},
        Case {"characters sharing a lead byte stay apart", "я", "ёя", kDecimal, "1"},
        Case {"a Cyrillic character is one position", "1ж1", kDecimal, kDecimal, "101"},
        Case {"digits outside the Basic Multilingual Plane", "😀😁", "😁😀", kBinary, "10"},
        Case {"a stray byte is a zero digit of its own",
              "1\x80"
              "1",
              kDecimal, kDecimal, "101"},
        Case {"stray bytes are compared exactly", "\x81", "\x80\x81", kDecimal, "1"},
        Case {"a truncated sequence is one digit", "\xE2\x82", "x\xE2\x82", kDecimal, "1"},
        // Written as they stand, E2 82 AC would make up a euro sign, which is no digit here.
        Case {"malformed target digits are written as U+FFFD", "19", kDecimal, "\x82\xE2x\xAC",
              "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}));

// A random text over `pool`, each character drawn independently.
std::u32string randomText(std::mt19937 &random, const std::u32string &pool, std::size_t length)
{
    // Both bounds are inclusive, hence the minus one. The pool must not be empty, or the upper
    // bound would wrap round to the largest size_t.
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    std::u32string text;
    for (std::size_t i = 0; i < length; ++i)
        text += pool[pick(random)];
    return text;
}

// Characters that alphabets and numbers are drawn from: ASCII, Cyrillic, one outside the BMP.
const std::u32string kPool = U"0123456789ABCabcабвгдё😀 -.";

// Alphabets with repeats and numbers with characters outside them: whenever the value fits in 31
// bits, the result is exactly what the literal 32-bit steps give.
TEST(ConvertNumber, MatchesTheLiteralStepsUpTo2147483647)
{
    // A fixed seed gives the same rounds on every run with the same standard library, so a failure
    // can be repeated.
    std::mt19937 random(20261216);
    // Lengths start at 0, so empty alphabets and empty numbers are drawn too.
    std::uniform_int_distribution<std::size_t> alphabetLength(0, 12);
    std::uniform_int_distribution<std::size_t> numberLength(0, 12);
    int compared = 0;
    for (int round = 0; round < 20000; ++round) {
        const std::u32string source = randomText(random, kPool, alphabetLength(random));
        const std::u32string target = randomText(random, kPool, alphabetLength(random));
        const std::u32string number = randomText(random, kPool, numberLength(random));
        const std::optional<uint64_t> value = referenceValue(number, source);
        if (!value || *value > 2147483647)
            continue;
        // Dividing by a base of 1 leaves the value unchanged, so a loop that waits for zero would
        // not finish. Zero itself needs no division and is still compared.
        if (target.size() == 1 && *value != 0)
            continue; // the literal steps never end; covered by the table
        const std::optional<std::u32string> expected = literalSteps(number, source, target);
        ASSERT_EQ(convertNumber(utf8Of(number), utf8Of(source), utf8Of(target)),
                  expected ? std::optional(utf8Of(*expected)) : std::nullopt)
            << "number " << utf8Of(number) << ", source " << utf8Of(source) << ", target "
            << utf8Of(target);
        // Skipped rounds are not counted. The check after the loop makes sure that the filters
        // above leave more than 5000 of the 20000 rounds, so the test cannot pass on a handful of
        // cases.
        ++compared;
    }
    EXPECT_GT(compared, 5000);
}

// An alphabet of `length` distinct characters starting at `first`, skipping nothing.
std::u32string distinctAlphabet(char32_t first, std::size_t length)
{
    // The code points are consecutive, so callers must pick a range that stays clear of the
    // surrogates, D800 to DFFF, which have no valid UTF-8 form. The ranges used below all do; the
    // longest runs from 0x10000 to 0x20000.
    std::u32string alphabet;
    for (std::size_t i = 0; i < length; ++i)
        alphabet += static_cast<char32_t>(first + i);
    return alphabet;
}

struct WideCase
{
    const char *what;
    std::u32string source;
    std::u32string target;
};

void PrintTo(const WideCase &c, std::ostream *os)
{
    *os << c.what;
}

class WideValuesTest : public ::testing::TestWithParam<WideCase>
{ };

// Numbers of a few hundred digits, through every way of reading and writing: small and large
// bases, repeated alphabet characters whose weights reach past the base, characters outside.
TEST_P(WideValuesTest, MatchTheSchoolbookConversion)
{
    const WideCase &c = GetParam();
    std::mt19937 random(7);
    // The tilde is in none of the source alphabets, so it brings in characters that count as zero
    // while still taking up a position.
    const std::u32string pool = c.source + U"~";
    // 1000 digits in base 5000 come to about 12,290 bits, far beyond any built-in integer, while
    // the shortest lengths still fit in one.
    for (const std::size_t length : {1, 2, 17, 64, 300, 1000}) {
        const std::u32string number = randomText(random, pool, length);
        const auto expected = referenceConversion(number, c.source, c.target);
        // A missing expected value must be matched by a missing result, so the optional is carried
        // over and not unwrapped.
        ASSERT_EQ(convertNumber(utf8Of(number), utf8Of(c.source), utf8Of(c.target)),
                  expected ? std::optional(utf8Of(*expected)) : std::nullopt)
            << length << " characters";
    }
}

// In "0112233" the base is 7, but 2 stands at index 3 and 4 and weighs 7, and 3 weighs 5 + 6 = 11,
// so single digits reach the base or pass it. Bases 255 and 256 lie on either side of what one
// byte can index, and with 65537 characters the last index, 65536, no longer fits in 16 bits. The
// alphabets starting at 0x10000 consist of characters that take four bytes each in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Bases, WideValuesTest,
    ::testing::Values(WideCase {"decimal to hex", U"0123456789", U"0123456789ABCDEF"},
                      WideCase {"hex to decimal", U"0123456789ABCDEF", U"0123456789"},
                      WideCase {"ternary to base 7", U"012", U"0123456"},
                      WideCase {"repeats in the source", U"0112233", U"0123456789"},
                      WideCase {"base 256 to base 255", distinctAlphabet(0x100, 256),
                                distinctAlphabet(0x400, 255)},
                      WideCase {"base 300 to base 1000", distinctAlphabet(0x100, 300),
                                distinctAlphabet(0x4E00, 1000)},
                      WideCase {"base 5000 to base 3", distinctAlphabet(0x10000, 5000), U"abc"},
                      WideCase {"decimal to base 65537", U"0123456789",
                                distinctAlphabet(0x10000, 65537)}));

} // namespace
} // namespace velmo
