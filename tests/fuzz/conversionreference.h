// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmo::fuzz {

/// What converting `number` from `source` to `target` must give, worked out apart from the
/// program's code and by its documented rules: characters are read by referenceCharacters and
/// told apart by their bytes; every character of the number is one position, and adds the sum of
/// the indices at which it occurs in the source alphabet (none: a zero digit); the result has no
/// leading zeros, is the first target character for 0, and writes a malformed target character
/// as U+FFFD; nothing for an empty target alphabet, or a one-character one and a value above 0.
///
/// A standard alphabet (a prefix of 0-9A-Z or 0-9a-z up to base 36, or of 0-9A-Za-z from base 37
/// to 62) is read or written by GMP's own text conversion; any other alphabet digit by digit,
/// the plain quadratic way.
std::optional<std::string> referenceConversion(std::string_view number, std::string_view source,
                                               std::string_view target);

} // namespace velmo::fuzz
