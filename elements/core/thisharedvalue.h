// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"
#include "elements/core/valuepoint.h"

#include <memory>
#include <string>

namespace velmo {

/// A named shared value (the focus flag `EditControl` is one): every element made with the same
/// name reads and writes one value.
class THISharedValue
{
public:
    /// An element of the value called `name`.
    explicit THISharedValue(const std::string &name);

    /// Writes the incoming value (without its chain), then fires `changed` with it.
    InputPoint set {[this](const TData &value) {
        onSet(value);
    }};
    /// Fired after a write through this element.
    OutputPoint changed;
    /// The shared value now.
    ValuePoint value {[this] {
        return *m_slot;
    }};

private:
    void onSet(const TData &value);

    std::shared_ptr<TData> m_slot;
};

} // namespace velmo
