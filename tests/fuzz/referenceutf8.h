// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

namespace velmo::fuzz {

/// One character of a UTF-8 text as the reference reads it: its bytes, and whether they make up
/// a well-formed sequence.
struct ReferenceCharacter
{
    std::string_view bytes;
    bool wellFormed;
};

/// The characters of `utf8`, read straight from the table of well-formed byte sequences of the
/// Unicode standard, apart from the program's own reader: a well-formed sequence is one
/// character; anywhere else the longest start of a well-formed sequence (its maximal subpart),
/// or a single byte where none starts, is one character that is not well formed.
std::vector<ReferenceCharacter> referenceCharacters(std::string_view utf8);

} // namespace velmo::fuzz
