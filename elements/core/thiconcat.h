// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/datapoint.h"
#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"

namespace velmo {

/// Concatenation: fires the text of `left` followed by the text of `right`, as a string.
class THIConcat
{
public:
    /// Pulls both operands and fires `result`.
    InputPoint run {[this](const TData &value) {
        onRun(value);
    }};
    /// The front part; unlinked, it takes the incoming value.
    DataPoint left;
    /// The back part; unlinked, it takes the incoming value.
    DataPoint right;
    /// Fired with left + right.
    OutputPoint result;

private:
    void onRun(const TData &value);
};

} // namespace velmo
