// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmo {

/// The archive panel's ports on its container, for the main graph and the panel's graph alike.
struct ArchivePorts
{
    enum Input {
        add,   ///< one equality, inserted at its sorted place
        clear, ///< empties the list
        list,  ///< sends every entry, in list order, on `entry`
        inputCount
    };
    enum Output {
        leftSide,  ///< the left side of the chosen equality, for the expression line
        rightSide, ///< its right side, for the expression line
        entry,     ///< one entry's text, sent by `list`
        cleared,   ///< the list was emptied, from the main menu or the archive's own popup
        outputCount
    };
    enum Data {
        dataCount
    };
};

} // namespace velmo
