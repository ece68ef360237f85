// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace velmo {

/// The byte that stands for a character with no Windows-1251 form. The evaluator's lexer starts no
/// token with it, so such a character is an error at its own position, as any stray character is.
inline constexpr char kUnmappableByte = '\x98';

/// UTF-8 text to Windows-1251 bytes, one byte per character (code point). Characters without a
/// Windows-1251 form, and bytes that are not valid UTF-8, become kUnmappableByte.
std::string utf8ToWindows1251(std::string_view utf8);

/// Windows-1251 bytes to UTF-8; kUnmappableByte becomes U+FFFD.
std::string windows1251ToUtf8(std::string_view windows1251);

} // namespace velmo
