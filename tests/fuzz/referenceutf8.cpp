// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/referenceutf8.h"

#include <algorithm>
#include <cstddef>

namespace velmo::fuzz {
namespace {

struct ByteRange
{
    unsigned char low;
    unsigned char high;
};

// Each row: the length of a well-formed sequence and the range of each of its bytes.
struct SequenceForm
{
    std::size_t length;
    ByteRange bytes[4];
};

// The Unicode standard's table of well-formed UTF-8 byte sequences, row by row.
constexpr SequenceForm kWellFormed[] = {
    {1, {{0x00, 0x7F}}},                                           // U+0000..U+007F
    {2, {{0xC2, 0xDF}, {0x80, 0xBF}}},                             // U+0080..U+07FF
    {3, {{0xE0, 0xE0}, {0xA0, 0xBF}, {0x80, 0xBF}}},               // U+0800..U+0FFF
    {3, {{0xE1, 0xEC}, {0x80, 0xBF}, {0x80, 0xBF}}},               // U+1000..U+CFFF
    {3, {{0xED, 0xED}, {0x80, 0x9F}, {0x80, 0xBF}}},               // U+D000..U+D7FF
    {3, {{0xEE, 0xEF}, {0x80, 0xBF}, {0x80, 0xBF}}},               // U+E000..U+FFFF
    {4, {{0xF0, 0xF0}, {0x90, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}}, // U+10000..U+3FFFF
    {4, {{0xF1, 0xF3}, {0x80, 0xBF}, {0x80, 0xBF}, {0x80, 0xBF}}}, // U+40000..U+FFFFF
    {4, {{0xF4, 0xF4}, {0x80, 0x8F}, {0x80, 0xBF}, {0x80, 0xBF}}}, // U+100000..U+10FFFF
};

// How many bytes of `text` from its start fit the form, up to the form's length.
std::size_t matchingBytes(std::string_view text, const SequenceForm &form)
{
    std::size_t count = 0;
    while (count < form.length && count < text.size()) {
        const auto byte = static_cast<unsigned char>(text[count]);
        if (byte < form.bytes[count].low || byte > form.bytes[count].high)
            break;
        ++count;
    }
    return count;
}

} // namespace

std::vector<ReferenceCharacter> referenceCharacters(std::string_view utf8)
{
    std::vector<ReferenceCharacter> characters;
    characters.reserve(utf8.size());
    while (!utf8.empty()) {
        std::size_t longestStart = 0;
        std::size_t complete = 0;
        for (const SequenceForm &form : kWellFormed) {
            const std::size_t matching = matchingBytes(utf8, form);
            longestStart = std::max(longestStart, matching);
            if (matching == form.length)
                complete = form.length;
        }
        const std::size_t length = complete ? complete : std::max<std::size_t>(longestStart, 1);
        characters.push_back({utf8.substr(0, length), complete != 0});
        utf8.remove_prefix(length);
    }
    return characters;
}

} // namespace velmo::fuzz
