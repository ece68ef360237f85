// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/dialogs/baseconversion/referenceconversion.h"

#include <algorithm>
#include <cmath>

namespace velmo::testing {
namespace {

// Little-endian base-2^32 limbs.
using Limbs = std::vector<uint32_t>;

// Multiplies the little-endian number in place and adds addend, one limb at a time from the low
// end. With factor and carry below 2^32, the largest product plus carry is (2^32 - 1) * 2^32, so
// the 64-bit intermediate can't overflow.
void multiplyAdd(Limbs &value, uint64_t factor, uint64_t addend)
{
    // factor and addend stay below 2^32 in every use here.
    uint64_t carry = addend;
    for (uint32_t &limb : value) {
        const uint64_t product = limb * factor + carry;
        limb = static_cast<uint32_t>(product);
        carry = product >> 32;
    }
    // A carry left after the top limb becomes a new limb. An empty value, which stands for zero,
    // therefore grows only when addend is non-zero.
    while (carry) {
        value.push_back(static_cast<uint32_t>(carry));
        carry >>= 32;
    }
}

// Adds other into value, first widening value with zero limbs so that each limb of the longer
// number is visited. The carry between limbs is at most 1.
void add(Limbs &value, const Limbs &other)
{
    value.resize(std::max(value.size(), other.size()), 0);
    uint64_t carry = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const uint64_t sum = uint64_t {value[i]} + (i < other.size() ? other[i] : 0) + carry;
        value[i] = static_cast<uint32_t>(sum);
        carry = sum >> 32;
    }
    if (carry)
        value.push_back(static_cast<uint32_t>(carry));
}

// Long division from the most significant limb down: value becomes the quotient and the remainder
// is returned. The divisor must be non-zero and below 2^32; as the remainder is smaller than the
// divisor, each partial quotient fits one limb.
uint64_t divideSmall(Limbs &value, uint64_t divisor)
{
    uint64_t remainder = 0;
    for (std::size_t i = value.size(); i-- > 0;) {
        const uint64_t current = (remainder << 32) | value[i];
        value[i] = static_cast<uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    // Dropping the zero limbs at the top makes zero an empty vector, which is what the callers
    // test to see that nothing is left.
    while (!value.empty() && value.back() == 0)
        value.pop_back();
    return remainder;
}

// Sums index times base^position, from the last character to the first. The result has no zero
// limbs at the top, so its size can be used to judge its magnitude.
Limbs readLimbs(const std::u32string &number, const std::u32string &source)
{
    Limbs value;
    Limbs power {1};
    for (std::size_t k = number.size(); k-- > 0;) {
        // The scan goes on after a match, so a character repeated in the alphabet counts once per
        // occurrence. With source "0101", a final '1' adds 1 + 3 = 4.
        for (std::size_t i = 0; i < source.size(); ++i) {
            if (source[i] != number[k])
                continue;
            Limbs weight = power;
            multiplyAdd(weight, i, 0);
            add(value, weight);
        }
        // The power advances even for a character missing from the alphabet, which adds nothing
        // but still takes a place: "1x1" in "01" is 4 + 1 = 5.
        multiplyAdd(power, source.size(), 0);
    }
    while (!value.empty() && value.back() == 0)
        value.pop_back();
    return value;
}

// x^n by repeated squaring, as the evaluator's power of an integer exponent.
long double power(long double x, int n)
{
    // Starting at 1 makes position 0 weigh exactly the digit's index.
    long double result = 1;
    while (n > 0) {
        // Each set bit of n picks up the current square. For n = 5 (binary 101), result takes x
        // and then x^4, so the multiplication must come before x is squared.
        if (n & 1)
            result *= x;
        x *= x;
        n >>= 1;
    }
    return result;
}

} // namespace

// Chooses one to four bytes by the size of the code point, six payload bits in each trailing byte.
// For example, U+0416 becomes D0 96 and U+20AC becomes E2 82 AC.
std::string utf8Of(const std::u32string &text)
{
    std::string out;
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::optional<std::u32string> referenceConversion(const std::u32string &number,
                                                  const std::u32string &source,
                                                  const std::u32string &target)
{
    Limbs value = readLimbs(number, source);
    // Dividing by 1 never shrinks a non-zero value, so a one-character target is refused for it;
    // for zero it still gives that one character.
    if (target.empty() || (target.size() == 1 && !value.empty()))
        return std::nullopt;
    std::u32string digits;
    // The body runs before the test so that zero yields the target's first character instead of an
    // empty text. For 5 in "xyz" the remainders are 2 and 1, giving "zy", which is then reversed
    // to "yz".
    do {
        digits += target[divideSmall(value, target.size())];
    } while (!value.empty());
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::optional<uint64_t> referenceValue(const std::u32string &number, const std::u32string &source)
{
    const Limbs value = readLimbs(number, source);
    // The limbs are trimmed, so more than two of them, or bit 31 set in the second, means the
    // value is 2^63 or more.
    if (value.size() > 2 || (value.size() == 2 && value[1] >> 31))
        return std::nullopt;
    uint64_t result = 0;
    for (std::size_t i = value.size(); i-- > 0;)
        result = (result << 32) | value[i];
    return result;
}

std::optional<std::u32string> literalSteps(const std::u32string &number,
                                           const std::u32string &source,
                                           const std::u32string &target)
{
    const auto T = static_cast<int32_t>(target.size());
    int32_t position = -1;
    int32_t N = 0;
    for (std::size_t k = number.size(); k-- > 0;) {
        // Positions run from 0 to 100, so the 102nd character from the right gets weight position
        // 0 again.
        position = position == 100 ? 0 : position + 1;
        for (std::size_t i = 0; i < source.size(); ++i) {
            if (source[i] != number[k])
                continue;
            // The product is formed in long double and rounded to binary64 before the addition;
            // rounding elsewhere could change the low bits for large weights.
            const auto weight =
                static_cast<double>(static_cast<long double>(i)
                                    * power(static_cast<long double>(source.size()), position));
            const double sum = static_cast<double>(N) + weight;
            // Going through a 64-bit integer lets the low 32 bits be taken: a sum of 4294967301
            // (2^32 + 5) leaves N at 5.
            N = static_cast<int32_t>(
                static_cast<uint32_t>(static_cast<int64_t>(std::nearbyint(sum))));
        }
    }
    if (T == 0)
        return std::nullopt;
    std::u32string digits;
    while (true) {
        const double ratio = static_cast<double>(N) / T;
        // The fraction is scaled back and rounded because it is inexact: N = 5, T = 3 gives a
        // ratio of about 1.667, and 3 * 0.667 rounds to digit 2.
        const auto r = static_cast<int32_t>(std::nearbyint(T * (ratio - std::trunc(ratio))));
        // Digits appear lowest first; inserting at the front puts them in reading order without a
        // final reversal.
        digits.insert(digits.begin(), target[static_cast<std::size_t>(r)]);
        const int32_t q = N / T;
        if (q <= 0)
            break;
        N = q;
    }
    return digits;
}

} // namespace velmo::testing
