// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 to Windows-1251 and back.

#include "evaluator/cp1251.h"

#include <gtest/gtest.h>

#include <string>

namespace velmo {
namespace {

TEST(Cp1251, EveryByteButTheUnmappableOneSurvivesARoundTrip)
{
    for (int byte = 0; byte < 256; ++byte) {
        const std::string text(1, static_cast<char>(byte));
        if (text[0] == kUnmappableByte)
            continue;
        EXPECT_EQ(utf8ToWindows1251(windows1251ToUtf8(text)), text) << "byte: " << byte;
    }
}

TEST(Cp1251, CyrillicAndSymbolsMapToTheirBytes)
{
    struct Row
    {
        const char *utf8;
        const char *windows1251;
    };
    const Row rows[] = {
        {"Ошибка", "\xCE\xF8\xE8\xE1\xEA\xE0"}, {"АЯаяЁё", "\xC0\xDF\xE0\xFF\xA8\xB8"},
        {"№€«»—…", "\xB9\x88\xAB\xBB\x97\x85"}, {"ЂђЎўЇїҐґ", "\x80\x90\xA1\xA2\xAF\xBF\xA5\xB4"},
        {"\xC2\xA0™°±", "\xA0\x99\xB0\xB1"},    {"sin(30)", "sin(30)"},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(utf8ToWindows1251(row.utf8), row.windows1251) << "text: " << row.utf8;
        EXPECT_EQ(windows1251ToUtf8(row.windows1251), row.utf8) << "text: " << row.utf8;
    }
}

TEST(Cp1251, EachUnmappableCharacterBecomesOneByte)
{
    const std::string x(1, kUnmappableByte);
    struct Row
    {
        const char *utf8;
        std::string windows1251;
    };
    const Row rows[] = {
        {"中", x},
        {"1+😀", "1+" + x},
        {"\xEF\xBF\xBD", x}, // U+FFFD itself
        {"\xC2\x98", x},     // U+0098, the code point of the unmappable byte
        {"\xFF", x},         // never valid in UTF-8
        {"\xE2\x82", x},     // a truncated sequence counts once
        {"\xE2\x82"
         "1",
         x + "1"},
        {"\xC0\x80", x + x},                 // an overlong form: each byte on its own
        {"\xED\xA0\x80", x + x + x},         // a surrogate
        {"\xF4\x90\x80\x80", x + x + x + x}, // above U+10FFFF
        {"\x80", x},                         // a stray continuation byte
    };
    for (const Row &row : rows)
        EXPECT_EQ(utf8ToWindows1251(row.utf8), row.windows1251) << "text: " << row.utf8;
}

TEST(Cp1251, TheUnmappableByteDecodesToTheReplacementCharacter)
{
    EXPECT_EQ(windows1251ToUtf8(std::string(1, kUnmappableByte)), "\xEF\xBF\xBD");
}

} // namespace
} // namespace velmo
