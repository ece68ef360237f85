// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmo {

/// The two sides of an archived equality. The "=" that separated them belongs to neither.
struct EqualitySides
{
    std::string left;
    std::string right;
};

/// Cuts `entry` at its first "=": further "=" signs (a comparison in the expression or the
/// result) stay in the right side. An entry without "=" has no sides.
std::optional<EqualitySides> splitEquality(std::string_view entry);

} // namespace velmo
