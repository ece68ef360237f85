// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/datapoint.h"
#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"

namespace velmo {

/// What a comparison tests.
enum class Comparison {
    Equal,   ///< left = right
    Greater, ///< left > right
};

/// Comparison of two operands. Two strings compare as exact, case-sensitive text (byte order for
/// greater); anything else compares as numbers (see TData::toReal). Both outputs carry the
/// incoming value, so a comparison can sit in the path of an event as a condition.
class THICompare
{
public:
    /// Compares `left` with the fixed `right`.
    THICompare(Comparison comparison, TData right);

    /// Pulls the operands and fires one of the outputs.
    InputPoint run {[this](const TData &value) {
        onRun(value);
    }};
    /// The left operand; unlinked, it takes the incoming value.
    DataPoint left;
    /// The right operand; when linked it replaces the fixed value.
    DataPoint right;
    /// Fired when the comparison holds.
    OutputPoint whenTrue;
    /// Fired when it does not.
    OutputPoint whenFalse;

    /// The comparison of two values.
    static bool holds(Comparison comparison, const TData &left, const TData &right);

private:
    void onRun(const TData &value);

    Comparison m_comparison;
    TData m_right;
};

} // namespace velmo
