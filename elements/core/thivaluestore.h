// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/datapoint.h"
#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"
#include "elements/core/valuepoint.h"

namespace velmo {

/// Holds one value. `set` stores what `source` reads (the incoming value when `source` is
/// unlinked) and then fires `changed` with it; `value` answers the stored value.
class THIValueStore
{
public:
    /// A store holding `initial` (a fixed piece, or empty).
    explicit THIValueStore(TData initial = TData());

    /// Stores the operand.
    InputPoint set {[this](const TData &value) {
        onSet(value);
    }};
    /// Empties the store, without firing.
    InputPoint clear {[this](const TData &) {
        m_value = TData();
    }};
    /// Where `set` reads from; unlinked, it takes the incoming value.
    DataPoint source;
    /// Fired after `set` with the stored value.
    OutputPoint changed;
    /// The stored value.
    ValuePoint value {[this] {
        return m_value;
    }};

    /// The stored value.
    const TData &stored() const { return m_value; }

private:
    void onSet(const TData &value);

    TData m_value;
};

} // namespace velmo
