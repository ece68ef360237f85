// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace velmo::fuzz {

/// utf8ToWindows1251 and windows1251ToUtf8 on any bytes: Windows-1251 text survives the way to
/// UTF-8 and back unchanged, valid UTF-8 becomes one byte per code point, and on its way back
/// every character returns except those without a Windows-1251 form, which come back as U+FFFD.
void checkWindows1251RoundTrips(std::string_view bytes);

} // namespace velmo::fuzz
