// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/tdata.h"

#include <cstdint>

namespace velmo {

/// A matrix object carried by a `TData` of kind matrix.
class TMatrix
{
public:
    virtual ~TMatrix() = default;
    /// The element at (`row`, `column`); the empty value when there is none.
    virtual TData item(int32_t row, int32_t column) const = 0;
};

} // namespace velmo
