// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/utf8.h"

namespace velmo {

namespace detail {

// offset must be below utf8.size(), because the lead byte is read without a check. The returned
// length is at least 1 on every path, and forEachCharacter relies on that to move forward and
// reach the end.
Character characterAt(std::string_view utf8, std::size_t offset)
{
    const auto byteAt = [&](std::size_t i) {
        return static_cast<unsigned char>(utf8[i]);
    };
    const unsigned char lead = byteAt(offset);
    if (lead < 0x80)
        return {lead, offset, 1, true};

    // The lead byte tells the length and the range of the first continuation byte, which rules
    // out overlong forms, surrogates and values past U+10FFFF.
    std::size_t length = 0;
    char32_t codePoint = 0;
    unsigned char lower = 0x80;
    unsigned char upper = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        if (lead == 0xE0)
            lower = 0xA0;
        if (lead == 0xED)
            upper = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        if (lead == 0xF0)
            lower = 0x90;
        if (lead == 0xF4)
            upper = 0x8F;
    } else {
        return {kReplacementCharacter, offset, 1, false};
    }
    // On failure the length is i, so the byte that did not fit is left to start the next
    // character. For E0 80 80, lower is A0, 80 fails at i = 1, and the three bytes read as three
    // malformed characters.
    for (std::size_t i = 1; i < length; ++i) {
        const std::size_t at = offset + i;
        if (at >= utf8.size() || byteAt(at) < lower || byteAt(at) > upper)
            return {kReplacementCharacter, offset, i, false};
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        codePoint = (codePoint << 6) | (byteAt(at) & 0x3F);
        // Only the first continuation byte has a narrowed range.
        lower = 0x80;
        upper = 0xBF;
    }
    return {codePoint, offset, length, true};
}

} // namespace detail

std::vector<Character> charactersOf(std::string_view utf8)
{
    std::vector<Character> characters;
    forEachCharacter(utf8, [&](const Character &character) { characters.push_back(character); });
    return characters;
}

} // namespace velmo
