// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace velmo {

/// U+FFFD, the code point of a malformed stretch of UTF-8.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// One character of a UTF-8 text: its code point and where its bytes lie.
struct Character
{
    char32_t codePoint; ///< kReplacementCharacter when not well formed
    std::size_t offset;
    std::size_t length;
    bool wellFormed;
};

/// Calls `visit(Character)` for each character of `utf8`, in order.
///
/// How malformed text reads: a well-formed sequence is one character. Anywhere else, the longest
/// start of a well-formed sequence, or a single byte where none starts, is one character that is
/// not well formed: its code point is U+FFFD and its bytes are kept. So "\xE2\x82" (a truncated
/// euro sign) is one character, "\xC0\x80" (an overlong form) two and a stray continuation byte
/// one of its own; text is always read to its end, and a bad stretch counts as as many
/// characters as other decoders that follow the Unicode standard count.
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
            visit(Character {byte, offset, 1, true});
            ++offset;
            continue;
        }
        const Character character = detail::characterAt(utf8, offset);
        visit(character);
        offset += character.length;
    }
}

} // namespace velmo
