// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/equalitysides.h"

namespace velmo {

std::optional<EqualitySides> splitEquality(std::string_view entry)
{
    // "=" is one byte in UTF-8 and never part of a longer sequence, so a byte search is exact.
    const std::size_t sign = entry.find('=');
    if (sign == std::string_view::npos)
        return std::nullopt;
    return EqualitySides {std::string(entry.substr(0, sign)), std::string(entry.substr(sign + 1))};
}

} // namespace velmo
