// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/conversionreference.h"

#include "tests/fuzz/fuzzcheck.h"
#include "tests/fuzz/referenceutf8.h"

#include <gmpxx.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace velmo::fuzz {
namespace {

// The weights and bases below are counts of characters of one input, passed as unsigned long.
static_assert(sizeof(unsigned long) >= sizeof(uint64_t));

// An alphabet counts as standard when it is a prefix of one of these three strings.
constexpr std::string_view kUpperDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kLowerDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kMixedDigits =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The GMP base that reads and writes `alphabet` with its own digits (negative: upper-case
// letters, as mpz_get_str asks), or 0 when the alphabet is no standard one.
int gmpBaseOf(std::string_view alphabet)
{
    const auto base = static_cast<int>(alphabet.size());
    if (base >= 2 && base <= 36) {
        if (alphabet == kLowerDigits.substr(0, alphabet.size()))
            return base;
        if (alphabet == kUpperDigits.substr(0, alphabet.size()))
            return -base;
    }
    // Above 36 GMP tells upper case from lower, with upper case first, so only the mixed order
    // matches.
    if (base > 36 && base <= 62 && alphabet == kMixedDigits.substr(0, alphabet.size()))
        return base;
    return 0;
}

mpz_class readWithGmp(const std::vector<ReferenceCharacter> &number, std::string_view alphabet,
                      int gmpBase)
{
    // A character outside the alphabet is a zero digit; the leading 0 makes an empty number 0.
    std::string digits = "0";
    for (const ReferenceCharacter &character : number) {
        // Up to base 36 GMP ignores the case of letters. Without this test "a" would read as 10
        // under an upper-case alphabet that does not contain it, instead of as a zero digit.
        const bool isDigit = character.bytes.size() == 1
            && alphabet.find(character.bytes.front()) != std::string_view::npos;
        digits += isDigit ? character.bytes.front() : '0';
    }
    mpz_class value;
    // set_str returns 0 on success and takes no negative base, so the sign that marks upper case
    // is removed.
    check(value.set_str(digits, gmpBase < 0 ? -gmpBase : gmpBase) == 0,
          "GMP refused the digits of a standard alphabet", digits);
    return value;
}

// Multiplies by the base and adds the weight, character by character: with the alphabet "ab",
// "bab" goes 1, 2, 5. An empty alphabet has base 0 and leaves the value 0.
mpz_class readDigitByDigit(const std::vector<ReferenceCharacter> &number,
                           const std::vector<ReferenceCharacter> &alphabet)
{
    std::map<std::string_view, unsigned long> weights;
    // A repeated character weighs the sum of its positions: in "aba", a weighs 0 + 2 = 2, while
    // the base remains 3.
    for (std::size_t index = 0; index < alphabet.size(); ++index)
        weights[alphabet[index].bytes] += index;
    mpz_class value;
    for (const ReferenceCharacter &character : number) {
        // Done for unknown characters as well, which therefore still take up a place as a zero
        // digit.
        value *= static_cast<unsigned long>(alphabet.size());
        const auto found = weights.find(character.bytes);
        if (found != weights.end())
            value += found->second;
    }
    return value;
}

// A malformed character is written as U+FFFD, so the output does not repeat its bytes.
std::string textOf(const ReferenceCharacter &character)
{
    return character.wellFormed ? std::string(character.bytes) : std::string("\xEF\xBF\xBD");
}

// Needs at least two characters and a value above zero. With one character the quotient would
// never shrink and the loop would not end; zero would give an empty text.
std::string writeDigitByDigit(mpz_class value, const std::vector<ReferenceCharacter> &alphabet)
{
    const auto base = static_cast<unsigned long>(alphabet.size());
    std::vector<unsigned long> digits;
    // The division stores the quotient back into value and returns the remainder, lowest digit
    // first: 6 in base 2 gives 0, 1, 1, which the reversed loop writes as 110.
    while (value > 0)
        digits.push_back(mpz_tdiv_q_ui(value.get_mpz_t(), value.get_mpz_t(), base));
    std::string text;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit)
        text += textOf(alphabet[*digit]);
    return text;
}

} // namespace

// Source and target choose their path separately, so GMP may read a number that is then written
// digit by digit, or the reverse. An empty optional means that the target alphabet cannot express
// the value.
std::optional<std::string> referenceConversion(std::string_view number, std::string_view source,
                                               std::string_view target)
{
    const std::vector<ReferenceCharacter> numberCharacters = referenceCharacters(number);
    const std::vector<ReferenceCharacter> targetCharacters = referenceCharacters(target);

    const int sourceBase = gmpBaseOf(source);
    const mpz_class value = sourceBase
        ? readWithGmp(numberCharacters, source, sourceBase)
        : readDigitByDigit(numberCharacters, referenceCharacters(source));

    if (targetCharacters.empty())
        return std::nullopt;
    // Must come before the test for a single character, since such an alphabet can still write
    // zero, and after the test for an empty one, which has no front().
    if (value == 0)
        return textOf(targetCharacters.front());
    if (targetCharacters.size() == 1)
        return std::nullopt;
    const int targetBase = gmpBaseOf(target);
    // A negative base makes get_str write upper-case letters: 255 is "FF" for -16 and "ff" for 16.
    if (targetBase)
        return value.get_str(targetBase);
    return writeDigitByDigit(value, targetCharacters);
}

} // namespace velmo::fuzz
