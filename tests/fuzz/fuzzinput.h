// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evaluator/engine.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace velmo::fuzz {

/// One fuzz input taken apart. The bytes up to the first zero byte are the expression text, so a
/// plain text file is a valid input; the bytes after it choose the settings and give raw doubles.
/// Without that tail the settings come from a hash of the text, so that a seed corpus of plain
/// expressions still reaches both angle units, both argument counts and argument failures.
struct FuzzInput
{
    std::string_view text;
    int argumentCount = 2; ///< 2 or 3, as the calculator's two engines use
    AngleUnit angleUnit = AngleUnit::Degrees;
    double defaultValue = 0.0;
    uint32_t failurePattern = 0;    ///< bit i set: the i-th argument read of a calculation fails
    std::vector<double> values;     ///< what the argument source hands out, never empty
    std::vector<double> rawDoubles; ///< every double of the tail, also NaN and infinities
};

FuzzInput splitFuzzInput(const uint8_t *data, std::size_t size);

} // namespace velmo::fuzz
