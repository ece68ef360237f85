// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace velmo {

/// One character of a UTF-8 text: its code point and where its bytes lie.
struct Character
{
    char32_t codePoint;
    std::size_t offset;
    std::size_t length;
};

/// Calls `visit(Character)` for each character of `utf8`, in order. A well-formed sequence is one
/// code point; any byte that does not start one stands alone as U+DC80 + byte value, so malformed
/// text is still read to the end and two different stray bytes never compare equal.
template<class Visit> void forEachCharacter(std::string_view utf8, Visit &&visit);

/// The characters of `utf8`, in order.
std::vector<Character> charactersOf(std::string_view utf8);

namespace detail {
/// The character starting at `offset` (which is inside `utf8`).
Character characterAt(std::string_view utf8, std::size_t offset);
} // namespace detail

template<class Visit> void forEachCharacter(std::string_view utf8, Visit &&visit)
{
    std::size_t offset = 0;
    while (offset < utf8.size()) {
        const auto byte = static_cast<unsigned char>(utf8[offset]);
        if (byte < 0x80) {
            visit(Character {byte, offset, 1});
            ++offset;
            continue;
        }
        const Character character = detail::characterAt(utf8, offset);
        visit(character);
        offset += character.length;
    }
}

} // namespace velmo
