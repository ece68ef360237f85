// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/cp1251checks.h"

#include "evaluator/cp1251.h"
#include "tests/fuzz/fuzzcheck.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmo::fuzz {

namespace {

// Feeds one byte string to both converters twice, first read as Windows-1251 text and then as
// UTF-8. A strict decoder written here judges the UTF-8 side, so a converter's output is never
// checked only by the other converter. Both directions compare lengths before contents, and a
// broken rule ends the process through check, which is why later lines may use the results without
// testing them again.
constexpr char32_t kReplacement = 0xFFFD;

// Strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF): the code points, or
// nothing when `text` is not valid UTF-8.
std::optional<std::vector<char32_t>> decodeUtf8(std::string_view text)
{
    std::vector<char32_t> codePoints;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<uint8_t>(text[at]);
        // A stray continuation byte (0x80 to 0xBF) also gets length 2 here; the next test rejects
        // it. That test also refuses 0xC0 and 0xC1, which could only start overlong forms, and a
        // sequence cut off by the end of the text.
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || at + length > text.size())
            return std::nullopt;
        // The shift leaves just the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths
        // 2, 3 and 4. For D0 96, 0xD0 gives 0x10, and (0x10 << 6) | 0x16 is U+0416.
        char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<uint8_t>(text[at + i]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Indexed by sequence length. E0 80 80 decodes to 0, below the 0x800 that three bytes are
        // meant for, so it is refused as overlong.
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < smallest[length] || codePoint > 0x10FFFF
            || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return std::nullopt;
        codePoints.push_back(codePoint);
        at += length;
    }
    return codePoints;
}

void checkFromWindows1251(std::string_view bytes)
{
    const std::string utf8 = windows1251ToUtf8(bytes);
    const std::optional<std::vector<char32_t>> codePoints = decodeUtf8(utf8);
    check(codePoints.has_value(), "windows1251ToUtf8 wrote invalid UTF-8", bytes);
    check(codePoints->size() == bytes.size(),
          "windows1251ToUtf8 wrote other than one character per byte", bytes);
    // Holds for every input only if each of the 256 byte values has a character of its own,
    // unassigned codes included.
    check(utf8ToWindows1251(utf8) == bytes, "Windows-1251 text changed on its way back", bytes);
}

void checkFromUtf8(std::string_view bytes)
{
    const std::string windows1251 = utf8ToWindows1251(bytes);
    // Stands before the validity test because it must hold for malformed input too; the checks
    // after the return need code points to compare with.
    check(windows1251.size() <= bytes.size(), "utf8ToWindows1251 made the text longer", bytes);
    const std::optional<std::vector<char32_t>> original = decodeUtf8(bytes);
    if (!original)
        return;
    check(windows1251.size() == original->size(),
          "utf8ToWindows1251 wrote other than one byte per code point", bytes);
    const std::optional<std::vector<char32_t>> back = decodeUtf8(windows1251ToUtf8(windows1251));
    check(back && back->size() == original->size(), "the way back lost or added characters", bytes);
    for (std::size_t i = 0; i < back->size(); ++i) {
        // The index fits all three sequences, since their sizes were checked equal above. A
        // character that became kUnmappableByte must return as U+FFFD, any other as itself.
        const bool unmappable = windows1251[i] == kUnmappableByte;
        check((*back)[i] == (unmappable ? kReplacement : (*original)[i]),
              "a character changed on its way to Windows-1251 and back", bytes);
    }
}

} // namespace

void checkWindows1251RoundTrips(std::string_view bytes)
{
    checkFromWindows1251(bytes);
    checkFromUtf8(bytes);
}

} // namespace velmo::fuzz
