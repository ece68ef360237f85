// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/thicase.h"

#include <utility>

namespace velmo {

// Holds a fixed value and sorts incoming values by it: check runs matches() and passes the value
// on unchanged through one of two outputs.
THICase::THICase(TData value)
    : m_value(std::move(value))
{ }

bool THICase::matches(const TData &value) const
{
    switch (m_value.kind()) {
    case DataKind::Integer:
        // Empty is ruled out first because it reads as 0 and would otherwise match a fixed 0.
        return value.kind() != DataKind::Empty && value.toInteger() == m_value.integerPart();
    case DataKind::Real:
        return value.kind() != DataKind::Empty && value.toReal() == m_value.realPart();
    case DataKind::String:
        return value.toText() == m_value.textPart();
    case DataKind::Empty:
        return value.isEmpty();
    default:
        // A fixed array or matrix matches nothing.
        return false;
    }
}

void THICase::onCheck(const TData &value)
{
    if (matches(value))
        matched.fire(value);
    else
        unmatched.fire(value);
}

} // namespace velmo
