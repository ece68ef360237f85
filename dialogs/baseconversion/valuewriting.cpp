// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/baseconversion/valuewriting.h"

#include "dialogs/baseconversion/bignumbers.h"
#include "text/utf8.h"

#include <cstdint>
#include <vector>

namespace velmo {
namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

// Appends the characters of a target alphabet, by digit value.
class DigitWriter
{
public:
    DigitWriter(std::string_view alphabet, std::string &out)
        : m_alphabet(alphabet)
        , m_characters(charactersOf(alphabet))
        , m_out(out)
    { }

    uint64_t base() const { return m_characters.size(); }
    void write(uint64_t digit)
    {
        // A malformed digit is written as U+FFFD: its bytes beside those of its neighbours could
        // make up a character that is not in the alphabet.
        const Character &character = m_characters[digit];
        if (character.wellFormed)
            m_out.append(m_alphabet.substr(character.offset, character.length));
        else
            m_out.append(kReplacementUtf8);
    }

private:
    std::string_view m_alphabet;
    std::vector<Character> m_characters;
    std::string &m_out;
};

// Bases above 256: the value is split by the powers base^(chunk × 2^k) into halves written in
// turn, so the work is a few large divisions; chunks below base^chunk fit in 64 bits.
class LargeBaseWriter
{
public:
    LargeBaseWriter(const mpz_class &value, DigitWriter &writer)
        : m_writer(writer)
    {
        const uint64_t base = writer.base();
        // The most digits whose value stays below 2^64.
        uint64_t chunkLimit = base;
        while (chunkLimit <= UINT64_MAX / base) {
            chunkLimit *= base;
            ++m_chunk;
        }
        m_powers.push_back(mpzFromU64(base));
        mpz_pow_ui(m_powers[0].get_mpz_t(), m_powers[0].get_mpz_t(), m_chunk);
        while (m_powers.back() <= value)
            m_powers.push_back(m_powers.back() * m_powers.back());
    }

    // Writes `value`, which is below m_powers.back().
    void write(const mpz_class &value)
    {
        write(value, static_cast<int>(m_powers.size()) - 2, false);
    }

private:
    // Writes `value` (below m_powers[level + 1]) in chunk × 2^(level + 1) digits when `padded`,
    // or without leading zeros.
    void write(const mpz_class &value, int level, bool padded)
    {
        if (level < 0) {
            writeChunk(lowU64(value), padded);
            return;
        }
        mpz_class high;
        mpz_class low;
        mpz_tdiv_qr(high.get_mpz_t(), low.get_mpz_t(), value.get_mpz_t(),
                    m_powers[static_cast<std::size_t>(level)].get_mpz_t());
        if (padded || high != 0) {
            write(high, level - 1, padded);
            write(low, level - 1, true);
        } else {
            write(low, level - 1, false);
        }
    }

    void writeChunk(uint64_t value, bool padded)
    {
        std::vector<uint64_t> digits;
        const uint64_t base = m_writer.base();
        while (value != 0 || (padded && digits.size() < m_chunk)) {
            digits.push_back(value % base);
            value /= base;
        }
        for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit)
            m_writer.write(*digit);
    }

    DigitWriter &m_writer;
    std::size_t m_chunk = 1;
    std::vector<mpz_class> m_powers;
};

} // namespace

std::optional<std::string> writeValue(const mpz_class &value, std::string_view alphabet)
{
    std::string out;
    DigitWriter writer(alphabet, out);
    if (writer.base() == 0)
        return std::nullopt;
    if (value == 0) {
        writer.write(0);
        return out;
    }
    // A single digit value cannot grow past 0.
    if (writer.base() == 1)
        return std::nullopt;
    if (writer.base() <= kLargestGmpDigitBase) {
        const std::vector<unsigned char> digits = digitsOf(value, static_cast<int>(writer.base()));
        out.reserve(digits.size());
        for (const unsigned char digit : digits)
            writer.write(digit);
        return out;
    }
    LargeBaseWriter(value, writer).write(value);
    return out;
}

} // namespace velmo
