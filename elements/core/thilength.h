// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/datapoint.h"
#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"
#include "elements/core/valuepoint.h"

#include <cstdint>
#include <string_view>

namespace velmo {

/// Length of a text in characters (UTF-8 code points), as an integer.
class THILength
{
public:
    /// Pulls the text, fires `result` with its length.
    InputPoint run {[this](const TData &value) {
        onRun(value);
    }};
    /// The text; unlinked, it takes the incoming value.
    DataPoint text;
    /// Fired with the length.
    OutputPoint result;
    /// The length last computed (0 before the first run).
    ValuePoint value {[this] {
        return TData(m_length);
    }};

    /// Number of characters in `utf8` (see utf8CharacterStarts).
    static int32_t characterCount(std::string_view utf8);

private:
    void onRun(const TData &value);

    int32_t m_length = 0;
};

} // namespace velmo
