// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/datapoint.h"
#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"

namespace velmo {

/// Constant emitter: on `run` fires its fixed value, or, when `source` is linked, the value read
/// from it at that moment. The incoming value is not used.
class THIConstant
{
public:
    /// An emitter of `value`.
    explicit THIConstant(TData value = TData());

    /// Fires `result`.
    InputPoint run {[this](const TData &value) {
        onRun(value);
    }};
    /// When linked, read instead of the fixed value.
    DataPoint source;
    /// Fired with the value.
    OutputPoint result;

private:
    void onRun(const TData &value);

    TData m_value;
};

} // namespace velmo
