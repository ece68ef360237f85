// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace velmo {

/// Byte offsets at which the characters of a UTF-8 text start. A character is a lead byte with the
/// continuation bytes (10xxxxxx) that follow it; stray continuation bytes stay with the character
/// before them, or form the first character at the start of the text.
std::vector<std::size_t> utf8CharacterStarts(std::string_view utf8);

} // namespace velmo
