// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace velmo::hardcases {

/// The degree factor, pi/180 rounded to binary64.
inline constexpr double kDegree = 0.017453292519943295;

/// What a function's chain gave, every extended step correctly rounded: the binary64 result (none
/// on a calculation error) and every value the chain rounded to binary64 on its way, as 64-bit
/// values before that rounding. `libraryDiffers` tells whether the C library's long double
/// function, given the same argument, answered any of the chain's function steps differently.
struct ChainResult
{
    std::optional<double> value;
    std::vector<long double> roundings;
    bool libraryDiffers = false;
};

/// The chain of the function `name` ("sin", ..., "exp", or "^" for a non-integer power) on x and
/// y (y: the second argument of atan and log, the exponent of "^"), with the angle factor f.
ChainResult referenceChain(std::string_view name, double x, double y, double f);

/// The names referenceChain() knows.
const std::vector<std::string_view> &chainNames();

} // namespace velmo::hardcases
