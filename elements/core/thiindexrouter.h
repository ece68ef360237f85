// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"

#include <deque>

namespace velmo {

/// Index router: the incoming value, read as an integer i, fires output i with that value; an
/// index with no output fires nothing.
class THIIndexRouter
{
public:
    /// A router with `outputCount` outputs.
    explicit THIIndexRouter(int outputCount);

    /// Routes the value carried.
    InputPoint route {[this](const TData &value) {
        onRoute(value);
    }};
    /// Output N (0-based).
    OutputPoint &output(int n);

private:
    void onRoute(const TData &value);

    std::deque<OutputPoint> m_outputs;
};

} // namespace velmo
