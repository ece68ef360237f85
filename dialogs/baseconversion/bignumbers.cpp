// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/baseconversion/bignumbers.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace velmo {

mpz_class mpzFromU64(uint64_t value)
{
    if constexpr (sizeof(unsigned long) >= sizeof(uint64_t)) {
        return mpz_class(static_cast<unsigned long>(value));
    } else {
        mpz_class result;
        mpz_import(result.get_mpz_t(), 1, 1, sizeof value, 0, 0, &value);
        return result;
    }
}

uint64_t lowU64(const mpz_class &value)
{
    const mpz_class low = value & mpzFromU64(~uint64_t {0});
    uint64_t result = 0;
    mpz_export(&result, nullptr, -1, sizeof result, 0, 0, low.get_mpz_t());
    return result;
}

void setFromDigits(mpz_class &value, const unsigned char *digits, std::size_t count, int base)
{
    assert(count > 0 && digits[0] != 0 && base >= 2 && base <= 256);
    // Room for the largest number of `count` digits plus the one limb GMP asks for.
    const auto bitsPerDigit =
        static_cast<std::size_t>(std::bit_width(static_cast<unsigned>(base - 1)));
    const std::size_t limbs = count * bitsPerDigit / GMP_NUMB_BITS + 2;
    mp_limb_t *area = mpz_limbs_write(value.get_mpz_t(), static_cast<mp_size_t>(limbs));
    const mp_size_t used = mpn_set_str(area, digits, count, base);
    mpz_limbs_finish(value.get_mpz_t(), used);
}

std::vector<unsigned char> digitsOf(const mpz_class &value, int base)
{
    assert(value > 0 && base >= 2 && base <= 256);
    const mp_size_t limbCount = static_cast<mp_size_t>(mpz_size(value.get_mpz_t()));
    // GMP overwrites the limbs it converts, so it works on a copy.
    const mp_limb_t *limbs = mpz_limbs_read(value.get_mpz_t());
    std::vector<mp_limb_t> scratch(limbs, limbs + limbCount);
    // Each digit carries at least floor(log2(base)) bits, which bounds the digit count.
    const auto bitsPerDigit =
        static_cast<std::size_t>(std::bit_width(static_cast<unsigned>(base)) - 1);
    std::vector<unsigned char> digits(
        static_cast<std::size_t>(limbCount) * GMP_NUMB_BITS / bitsPerDigit + 2);
    const std::size_t count = mpn_get_str(digits.data(), base, scratch.data(), limbCount);
    digits.resize(count);
    const auto first =
        std::find_if(digits.begin(), digits.end(), [](unsigned char d) { return d; });
    digits.erase(digits.begin(), first);
    return digits;
}

} // namespace velmo
