#pragma once

#include <array>

namespace velmo {

// Windows-1251 is ASCII below 0x80 and the Cyrillic alphabet А..я in 0xC0..0xFF; only the
// 64 bytes in between need a table. 0x98 is unassigned and maps to U+0098, as browsers do.
inline constexpr std::array<char16_t, 64> kWindows1251Middle = {
    u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u20AC', u'\u2030', u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F',
    u'\u0452', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u0098', u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C', u'\u045B', u'\u045F',
    u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7',
    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407',
    u'\u00B0', u'\u00B1', u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7',
    u'\u0451', u'\u2116', u'\u0454', u'\u00BB', u'\u0458', u'\u0405', u'\u0455', u'\u0457',
};

/// The UTF-16 code unit of one Windows-1251 byte; every byte has one.
constexpr char16_t windows1251ToUtf16(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte >= 0xC0)
        return static_cast<char16_t>(u'\u0410' + (byte - 0xC0));
    return kWindows1251Middle[byte - 0x80];
}

/// The Windows-1251 byte of a UTF-16 code unit, or -1 when the code page has none.
constexpr int utf16ToWindows1251(char16_t unit)
{
    if (unit < 0x80)
        return unit;
    if (unit >= u'\u0410' && unit <= u'\u044F')
        return 0xC0 + (unit - u'\u0410');
    for (int i = 0; i < int(kWindows1251Middle.size()); ++i) {
        if (kWindows1251Middle[i] == unit)
            return 0x80 + i;
    }
    return -1;
}

} // namespace velmo
