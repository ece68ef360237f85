// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmo {

/// The largest base whose digits GMP converts itself (as one byte each).
inline constexpr uint64_t kLargestGmpDigitBase = 256;

/// `value` as a GMP integer, whatever the width of `unsigned long`.
mpz_class mpzFromU64(uint64_t value);
/// The low 64 bits of the non-negative `value`.
uint64_t lowU64(const mpz_class &value);

/// Sets `value` to the `count` digits (byte values below `base`, 2 to 256, most significant
/// first and non-zero) at `digits`.
void setFromDigits(mpz_class &value, const unsigned char *digits, std::size_t count, int base);
/// The digits (byte values) of the positive `value` in `base` (2 to 256), most significant first,
/// without leading zeros.
std::vector<unsigned char> digitsOf(const mpz_class &value, int base);

} // namespace velmo
