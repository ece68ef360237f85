// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/tdata.h"

#include <optional>

namespace velmo {

/// An array object carried by a `TData` of kind array.
class TArray
{
public:
    virtual ~TArray() = default;
    /// The element at `index` (a real value as the evaluator hands it over), or nothing when the
    /// array has no such element.
    virtual std::optional<TData> item(const TData &index) const = 0;
};

} // namespace velmo
