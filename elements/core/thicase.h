// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"

namespace velmo {

/// Case matcher: compares the incoming value with a fixed value and fires `matched` on equality,
/// `unmatched` otherwise; both carry the incoming value. The fixed value's kind decides the
/// comparison: an integer compares as integers, a real as reals, a string as exact,
/// case-sensitive text; an empty fixed value matches only an empty incoming value.
class THICase
{
public:
    /// A matcher for `value`.
    explicit THICase(TData value);

    /// Compares the value carried.
    InputPoint check {[this](const TData &value) {
        onCheck(value);
    }};
    /// Fired when the value equals the fixed one.
    OutputPoint matched;
    /// Fired when it does not.
    OutputPoint unmatched;

    /// True when `value` equals the fixed value.
    bool matches(const TData &value) const;

private:
    void onCheck(const TData &value);

    TData m_value;
};

} // namespace velmo
