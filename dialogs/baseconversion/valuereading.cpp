// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/baseconversion/valuereading.h"

#include "dialogs/baseconversion/bignumbers.h"
#include "text/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace velmo {
namespace {

// What tells two characters apart: a well-formed one's code point, and for a malformed stretch
// its bytes (at most three) above every code point, so two different stray bytes stay two
// different digits.
char32_t digitKey(std::string_view text, const Character &character)
{
    if (character.wellFormed)
        return character.codePoint;
    char32_t key = 0x80000000;
    for (std::size_t i = 0; i < character.length; ++i)
        key |= char32_t {static_cast<unsigned char>(text[character.offset + i])} << (16 - 8 * i);
    return key;
}

// What each character adds as a digit: the sum of the indices at which it occurs in the alphabet.
// A character that occurs once has its index, one that occurs several times the sum of them all
// (which may reach the base or beyond), and a missing one 0.
class DigitWeights
{
public:
    explicit DigitWeights(std::string_view alphabet)
    {
        forEachCharacter(alphabet, [this, alphabet](const Character &character) {
            const char32_t key = digitKey(alphabet, character);
            if (key < m_ascii.size())
                m_ascii[key] += m_base;
            else
                m_other[key] += m_base;
            ++m_base;
        });
        for (const uint64_t weight : m_ascii)
            m_largest = std::max(m_largest, weight);
        for (const auto &[key, weight] : m_other)
            m_largest = std::max(m_largest, weight);
    }

    uint64_t of(char32_t key) const
    {
        if (key < m_ascii.size())
            return m_ascii[key];
        const auto found = m_other.find(key);
        return found == m_other.end() ? 0 : found->second;
    }
    uint64_t base() const { return m_base; }
    uint64_t largest() const { return m_largest; }

private:
    std::array<uint64_t, 128> m_ascii {};
    std::unordered_map<char32_t, uint64_t> m_other;
    uint64_t m_base = 0;
    uint64_t m_largest = 0;
};

// Every digit is below a base of 2 to 256: GMP reads the digits itself, sub-quadratically.
mpz_class readSmallDigits(std::string_view number, const DigitWeights &weights)
{
    std::vector<unsigned char> digits;
    digits.reserve(number.size());
    forEachCharacter(number, [&](const Character &character) {
        digits.push_back(static_cast<unsigned char>(weights.of(digitKey(number, character))));
    });
    const auto first =
        std::find_if(digits.begin(), digits.end(), [](unsigned char d) { return d; });
    mpz_class value;
    if (first == digits.end())
        return value;
    const auto count = static_cast<std::size_t>(digits.end() - first);
    setFromDigits(value, &*first, count, static_cast<int>(weights.base()));
    return value;
}

// Any base and digits of any size: the digits are read in chunks, and neighbouring chunks are
// joined pairwise, level by level, with the base's power doubling at each level, so the work is
// dominated by a few large multiplications rather than one per digit.
mpz_class readAnyDigits(std::string_view number, const DigitWeights &weights)
{
    std::vector<uint64_t> digits;
    digits.reserve(number.size());
    forEachCharacter(number, [&](const Character &character) {
        digits.push_back(weights.of(digitKey(number, character)));
    });

    constexpr std::size_t kChunk = 16;
    const mpz_class base = mpzFromU64(weights.base());
    std::vector<mpz_class> level;
    level.reserve(digits.size() / kChunk + 1);
    for (std::size_t end = digits.size(); end > 0;) {
        const std::size_t begin = end > kChunk ? end - kChunk : 0;
        mpz_class chunk;
        for (std::size_t i = begin; i < end; ++i) {
            chunk *= base;
            chunk += mpzFromU64(digits[i]);
        }
        level.push_back(std::move(chunk));
        end = begin;
    }
    if (level.empty())
        return mpz_class();

    mpz_class power;
    mpz_pow_ui(power.get_mpz_t(), base.get_mpz_t(), kChunk);
    // level[0] is the least significant chunk; each pass halves the count.
    while (level.size() > 1) {
        std::vector<mpz_class> joined;
        joined.reserve(level.size() / 2 + 1);
        for (std::size_t i = 0; i + 1 < level.size(); i += 2)
            joined.push_back(level[i] + level[i + 1] * power);
        if (level.size() % 2)
            joined.push_back(std::move(level.back()));
        level = std::move(joined);
        if (level.size() > 1)
            power *= power;
    }
    return level.front();
}

} // namespace

mpz_class readValue(std::string_view number, std::string_view alphabet)
{
    const DigitWeights weights(alphabet);
    // No character adds anything: an empty or one-character alphabet, for one.
    if (weights.largest() == 0)
        return mpz_class();
    if (weights.base() <= kLargestGmpDigitBase && weights.largest() < weights.base())
        return readSmallDigits(number, weights);
    return readAnyDigits(number, weights);
}

} // namespace velmo
