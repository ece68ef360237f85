// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/tdata.h"

#include <memory>
#include <string>

namespace velmo {

/// Process-wide values known by name (the focus flag `EditControl` is one). Every element that
/// names a value holds the same slot, so a write by one is what the others read.
class NamedValues
{
public:
    NamedValues() = delete;

    /// The slot for `name`, made empty on first use.
    static std::shared_ptr<TData> slot(const std::string &name);
    /// Forgets every name; elements that already hold a slot keep it. For tests.
    static void reset();
};

} // namespace velmo
