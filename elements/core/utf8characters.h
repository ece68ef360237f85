// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace velmo {

/// Byte offsets at which the characters of a UTF-8 text start, malformed stretches read as
/// `forEachCharacter` reads them.
std::vector<std::size_t> utf8CharacterStarts(std::string_view utf8);

} // namespace velmo
