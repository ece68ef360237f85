// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gmpxx.h>

#include <string_view>

namespace velmo {

/// The value of the UTF-8 `number` read with the digit alphabet `alphabet` (whose length is the
/// base): the sum, over every character at position p from the right (from 0) and every index i
/// at which that character occurs in the alphabet, of i × base^p. Exact at any length.
mpz_class readValue(std::string_view number, std::string_view alphabet);

} // namespace velmo
