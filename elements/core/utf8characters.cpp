// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/utf8characters.h"

#include "text/utf8.h"

namespace velmo {

// Collects the byte offset of each character `forEachCharacter` visits: "aЖb" gives 0, 1 and 3,
// since Ж takes two bytes.
std::vector<std::size_t> utf8CharacterStarts(std::string_view utf8)
{
    std::vector<std::size_t> starts;
    forEachCharacter(utf8,
                     [&starts](const Character &character) { starts.push_back(character.offset); });
    return starts;
}

} // namespace velmo
