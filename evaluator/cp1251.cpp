// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluator/cp1251.h"

#include "text/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace velmo {

namespace {

// The code points of the bytes 0x80-0xBF; 0x98 has none. Bytes 0xC0-0xFF are А-я (U+0410-U+044F)
// and bytes below 0x80 are ASCII.
constexpr std::array<char32_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88-8F
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98-9F
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0-A7
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8-AF
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0-B7
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8-BF
};

struct Mapping
{
    char32_t codePoint;
    unsigned char byte;
};

// kUpperHalf inverted and sorted by code point, for a binary search.
constexpr std::array<Mapping, 63> makeInverse()
{
    // One slot for each of the 64 table entries except 0x98. The size must match the number of
    // mapped bytes: a slot left over would stay a zero entry and sort to the front.
    std::array<Mapping, 63> inverse {};
    std::size_t count = 0;
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
        if (kUpperHalf[i] != kReplacementCharacter)
            inverse[count++] = {kUpperHalf[i], static_cast<unsigned char>(0x80 + i)};
    }
    std::sort(inverse.begin(), inverse.end(),
              [](const Mapping &a, const Mapping &b) { return a.codePoint < b.codePoint; });
    return inverse;
}

constexpr std::array<Mapping, 63> kInverse = makeInverse();

// ASCII and the letters А-я are computed directly and never reach the table. The rest is searched
// in kInverse, and whatever is not found there becomes kUnmappableByte.
char toWindows1251(char32_t codePoint)
{
    if (codePoint < 0x80)
        return static_cast<char>(codePoint);
    // Both ranges run in the same order, so an offset is enough: U+0416 gives 0xC0 + 6 = 0xC6.
    if (codePoint >= 0x0410 && codePoint <= 0x044F)
        return static_cast<char>(0xC0 + (codePoint - 0x0410));
    const auto found = std::lower_bound(
        kInverse.begin(), kInverse.end(), codePoint,
        [](const Mapping &mapping, char32_t wanted) { return mapping.codePoint < wanted; });
    // lower_bound gives the first entry not below the wanted code point, which need not be equal:
    // U+00A8 lands on U+00A9. Above U+2122, the largest entry, it gives end().
    if (found != kInverse.end() && found->codePoint == codePoint)
        return static_cast<char>(found->byte);
    return kUnmappableByte;
}

char32_t fromWindows1251(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte >= 0xC0)
        return 0x0410 + (byte - 0xC0);
    // Leaves 0x80-0xBF, so the index stays within 0 to 63.
    return kUpperHalf[byte - 0x80];
}

// Three bytes are enough, since fromWindows1251() gives nothing above U+FFFD. U+20AC, for example,
// becomes E2 82 AC.
void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string utf8ToWindows1251(std::string_view utf8)
{
    std::string out;
    // Enough for the whole result, as each character takes at least one byte of UTF-8 and gives
    // exactly one here.
    out.reserve(utf8.size());
    forEachCharacter(utf8, [&out](const Character &character) {
        out += character.wellFormed ? toWindows1251(character.codePoint) : kUnmappableByte;
    });
    return out;
}

std::string windows1251ToUtf8(std::string_view windows1251)
{
    std::string out;
    // Two bytes fit each Cyrillic letter. Text with many three-byte signs, such as 0x88 (U+20AC),
    // can outgrow this, and the string then reallocates.
    out.reserve(windows1251.size() * 2);
    for (const char c : windows1251)
        appendUtf8(out, fromWindows1251(static_cast<unsigned char>(c)));
    return out;
}

} // namespace velmo
