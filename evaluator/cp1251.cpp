// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluator/cp1251.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace velmo {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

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
    std::array<Mapping, 63> inverse {};
    std::size_t count = 0;
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
        if (kUpperHalf[i] != kReplacement)
            inverse[count++] = {kUpperHalf[i], static_cast<unsigned char>(0x80 + i)};
    }
    std::sort(inverse.begin(), inverse.end(),
              [](const Mapping &a, const Mapping &b) { return a.codePoint < b.codePoint; });
    return inverse;
}

constexpr std::array<Mapping, 63> kInverse = makeInverse();

char toWindows1251(char32_t codePoint)
{
    if (codePoint < 0x80)
        return static_cast<char>(codePoint);
    if (codePoint >= 0x0410 && codePoint <= 0x044F)
        return static_cast<char>(0xC0 + (codePoint - 0x0410));
    const auto found = std::lower_bound(
        kInverse.begin(), kInverse.end(), codePoint,
        [](const Mapping &mapping, char32_t wanted) { return mapping.codePoint < wanted; });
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
    return kUpperHalf[byte - 0x80];
}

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

/// Decodes one character at text[i] and advances i. An ill-formed sequence gives kReplacement
/// and consumes its longest well-formed prefix (at least one byte), so every bad stretch counts
/// as characters the way other decoders count them.
char32_t decodeUtf8(std::string_view text, std::size_t &i)
{
    const auto byte = [&](std::size_t at) {
        return static_cast<unsigned char>(text[at]);
    };
    const unsigned char lead = byte(i++);
    if (lead < 0x80)
        return lead;
    int needed;
    char32_t codePoint;
    unsigned char lower = 0x80;
    unsigned char upper = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        needed = 1;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        needed = 2;
        codePoint = lead & 0x0F;
        if (lead == 0xE0)
            lower = 0xA0; // no overlong forms
        if (lead == 0xED)
            upper = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        needed = 3;
        codePoint = lead & 0x07;
        if (lead == 0xF0)
            lower = 0x90;
        if (lead == 0xF4)
            upper = 0x8F; // nothing above U+10FFFF
    } else {
        return kReplacement;
    }
    for (; needed > 0; --needed) {
        if (i >= text.size() || byte(i) < lower || byte(i) > upper)
            return kReplacement;
        codePoint = (codePoint << 6) | (byte(i++) & 0x3F);
        lower = 0x80;
        upper = 0xBF;
    }
    return codePoint;
}

} // namespace

std::string utf8ToWindows1251(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        const char32_t codePoint = decodeUtf8(utf8, i);
        out += codePoint == kReplacement ? kUnmappableByte : toWindows1251(codePoint);
    }
    return out;
}

std::string windows1251ToUtf8(std::string_view windows1251)
{
    std::string out;
    out.reserve(windows1251.size() * 2);
    for (const char c : windows1251)
        appendUtf8(out, fromWindows1251(static_cast<unsigned char>(c)));
    return out;
}

} // namespace velmo
