// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

namespace velmo {

/// The non-negative `value` written with the characters of the UTF-8 digit alphabet `alphabet`,
/// most significant first and without leading zeros (0 is the first character alone). Nothing
/// when the alphabet is empty, or has one character and the value is not 0: such an alphabet has
/// no way to write it.
std::optional<std::string> writeValue(const mpz_class &value, std::string_view alphabet);

} // namespace velmo
