// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/datapoint.h"
#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"

namespace velmo {

/// Which side of an equality a cutter gives.
enum class EqualitySide {
    Left,  ///< before the first "=": "2" of "2=2=1"
    Right, ///< after the first "=": "2=1" of "2=2=1"
};

/// Cuts an equality at its first "=" and fires one side of it. An entry without "=" (and the
/// empty value of no selection) has no sides, and nothing is fired.
class THIEqualityCutter
{
public:
    /// A cutter that gives `side`.
    explicit THIEqualityCutter(EqualitySide side);

    /// Reads the entry and fires its side, if it has one.
    InputPoint run {[this](const TData &value) {
        onRun(value);
    }};
    /// The equality; unlinked, it takes the incoming value.
    DataPoint entry;
    /// Fired with the side's text, which may be empty ("=5" has an empty left side).
    OutputPoint result;

private:
    void onRun(const TData &value);

    EqualitySide m_side;
};

} // namespace velmo
