// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo {
namespace {

// Checks how charactersOf() splits bytes into characters. The helper read() walks the text, checks
// that the characters lie end to end and cover all of it, and turns each into an Expected. The
// tests compare these lists, first for valid sequences of one to four bytes, then for malformed
// ones, which read as kBad.
constexpr char32_t kBad = kReplacementCharacter;

struct Expected
{
    char32_t codePoint;
    std::size_t length;
    bool wellFormed;

    bool operator==(const Expected &) const = default;
};

// Lets GoogleTest print the lists compared. The cast is needed because C++20 deletes stream output
// of char32_t, and std::dec keeps the length from printing in hex.
std::ostream &operator<<(std::ostream &out, const Expected &e)
{
    return out << "{U+" << std::hex << static_cast<uint32_t>(e.codePoint) << std::dec << ", "
               << e.length << (e.wellFormed ? "" : ", malformed") << "}";
}

std::vector<Expected> read(std::string_view text)
{
    std::vector<Expected> out;
    std::size_t next = 0;
    for (const Character &c : charactersOf(text)) {
        EXPECT_EQ(c.offset, next) << "characters lie end to end";
        next = c.offset + c.length;
        out.push_back({c.codePoint, c.length, c.wellFormed});
    }
    EXPECT_EQ(next, text.size()) << "the text is read to its end";
    return out;
}

TEST(Utf8, WellFormedSequencesAreOneCharacterEach)
{
    EXPECT_EQ(read("a\xD0\xB6\xE2\x82\xAC\xF0\x9F\x98\x80"),
              (std::vector<Expected> {
                  {'a', 1, true}, {0x0436, 2, true}, {0x20AC, 3, true}, {0x1F600, 4, true}}));
    // Malformed bytes read as the replacement character too, so `wellFormed` is what tells a
    // genuine one from a failure.
    EXPECT_EQ(read("\xEF\xBF\xBD"), (std::vector<Expected> {{0xFFFD, 3, true}}))
        << "U+FFFD itself is well formed";
    EXPECT_TRUE(read("").empty());
}

TEST(Utf8, MalformedStretchesReadInMaximalSubparts)
{
    // A lead byte and the continuation bytes still possible after it form one bad character: F0 9F
    // 98 gives one of length 3. E0 80 80 gives three of length 1, because 80 cannot follow E0 and
    // then each 80 is a stray.
    const struct
    {
        const char *name;
        std::string text;
        std::vector<Expected> characters;
    } rows[] = {
        {"stray continuation byte", "\x80", {{kBad, 1, false}}},
        {"two stray bytes", "\x82\xAC", {{kBad, 1, false}, {kBad, 1, false}}},
        {"truncated at the end", "\xE2\x82", {{kBad, 2, false}}},
        {"truncated before ASCII",
         "\xE2\x82"
         "1",
         {{kBad, 2, false}, {'1', 1, true}}},
        {"lead byte before another lead", "\xE2\xD0\xB6", {{kBad, 1, false}, {0x0436, 2, true}}},
        {"overlong form", "\xC0\x80", {{kBad, 1, false}, {kBad, 1, false}}},
        {"overlong three-byte form",
         "\xE0\x80\x80",
         {{kBad, 1, false}, {kBad, 1, false}, {kBad, 1, false}}},
        {"surrogate", "\xED\xA0\x80", {{kBad, 1, false}, {kBad, 1, false}, {kBad, 1, false}}},
        {"above U+10FFFF",
         "\xF4\x90\x80\x80",
         {{kBad, 1, false}, {kBad, 1, false}, {kBad, 1, false}, {kBad, 1, false}}},
        {"never a UTF-8 byte", "\xFF", {{kBad, 1, false}}},
        {"truncated four-byte form", "\xF0\x9F\x98", {{kBad, 3, false}}},
    };
    for (const auto &row : rows)
        EXPECT_EQ(read(row.text), row.characters) << row.name;
}

} // namespace
} // namespace velmo
