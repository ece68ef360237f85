// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmo {

/// Rewrites `number`, read with the digits of `sourceAlphabet`, with the digits of
/// `targetAlphabet`. All three are UTF-8 texts; a digit alphabet's characters are the digits of
/// its number system in the order of their values, and its length is the base. Characters are
/// read as `forEachCharacter` reads them and compared by Unicode code point; a malformed stretch
/// is compared by its bytes, and written as U+FFFD, so the result is always well-formed UTF-8.
///
/// Every character of the number uses up one position. A character missing from the source
/// alphabet is a zero digit; one found several times adds the weight of every occurrence (its
/// indices summed). The value is exact at any length. Returns the digits without leading zeros
/// (the first target character for 0), or nothing when no digit can be written: an empty target
/// alphabet, or a one-character one with a value other than 0.
std::optional<std::string> convertNumber(std::string_view number, std::string_view sourceAlphabet,
                                         std::string_view targetAlphabet);

} // namespace velmo
