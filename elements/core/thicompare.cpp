// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/thicompare.h"

#include <utility>

namespace velmo {

// Acts as a condition in an event's path: each run pulls the left operand, then the right one if
// linked, lets holds() decide, and sends the incoming value on through one output.
THICompare::THICompare(Comparison comparison, TData right)
    : m_comparison(comparison)
    , m_right(std::move(right))
{ }

bool THICompare::holds(Comparison comparison, const TData &left, const TData &right)
{
    // Both must be strings for a text comparison: "10" > "9" is false as text, but "10" against
    // integer 9 is true.
    if (left.kind() == DataKind::String && right.kind() == DataKind::String) {
        return comparison == Comparison::Equal ? left.textPart() == right.textPart()
                                               : left.textPart() > right.textPart();
    }
    const double a = left.toReal();
    const double b = right.toReal();
    return comparison == Comparison::Equal ? a == b : a > b;
}

void THICompare::onRun(const TData &value)
{
    const TData leftValue = left.read(value);
    const TData rightValue = right.isLinked() ? right.read(value) : m_right;
    if (holds(m_comparison, leftValue, rightValue))
        whenTrue.fire(value);
    else
        whenFalse.fire(value);
}

} // namespace velmo
