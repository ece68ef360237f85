// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/baseconversion/characters.h"

namespace velmo {

namespace detail {

// The lead byte picks the sequence length, the first payload bits and the smallest code point that
// needs that length. Each failed check returns the one-byte stray, so forEachCharacter resumes at
// the very next byte.
Character characterAt(std::string_view utf8, std::size_t offset)
{
    const auto byteAt = [&](std::size_t i) {
        return static_cast<unsigned char>(utf8[i]);
    };
    const unsigned char lead = byteAt(offset);
    // Lands in the surrogate range rejected below, so it cannot equal a decoded character: byte
    // 0xFF gives U+DD7F.
    const Character stray {char32_t {0xDC80} + lead, offset, 1};

    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t minimum = 0;
    if (lead < 0x80)
        return {lead, offset, 1};
    // 0xC0 and 0xC1 are left out because they could only start overlong ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    } else {
        return stray;
    }
    // Must precede the loop, which reads up to length - 1 bytes past the lead.
    if (offset + length > utf8.size())
        return stray;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byteAt(offset + i);
        if ((next & 0xC0) != 0x80)
            return stray;
        // For E2 82 AC the value grows from 0x2 to 0x82 to 0x20AC.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters of their own.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return stray;
    return {codePoint, offset, length};
}

} // namespace detail

std::vector<Character> charactersOf(std::string_view utf8)
{
    std::vector<Character> characters;
    forEachCharacter(utf8, [&](const Character &character) { characters.push_back(character); });
    return characters;
}

} // namespace velmo
