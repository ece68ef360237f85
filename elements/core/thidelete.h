// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/datapoint.h"
#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmo {

/// Delete: removes a fixed count of characters from a text at a 1-based position and fires the
/// rest. A position outside the text deletes nothing and fires nothing; a count reaching past the
/// end deletes up to the end.
class THIDelete
{
public:
    /// A step removing `count` characters.
    explicit THIDelete(int32_t count = 1);

    /// Pulls text and position, fires `result` if the position lies inside the text.
    InputPoint run {[this](const TData &value) {
        onRun(value);
    }};
    /// The text; unlinked, it takes the incoming value.
    DataPoint text;
    /// The 1-based position; unlinked, it takes the incoming value.
    DataPoint position;
    /// Fired with the text left.
    OutputPoint result;

    /// `utf8` without `count` characters from `position`, or nothing when the position is outside.
    static std::optional<std::string> remove(const std::string &utf8, int32_t position,
                                             int32_t count);

private:
    void onRun(const TData &value);

    int32_t m_count;
};

} // namespace velmo
