// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"
#include "elements/core/popupmenuservice.h"

#include <string_view>
#include <vector>

namespace velmo {

/// A popup menu with a fixed item tree, shown at the mouse pointer through the popup-menu
/// service. A chosen command is reported by its caption, then by its index; a dismissed menu
/// reports nothing.
class THIPopupMenu
{
public:
    /// A menu of `items`.
    explicit THIPopupMenu(std::vector<MenuItem> items);

    /// Shows the menu and waits for the user's choice.
    InputPoint popup {[this](const TData &) {
        onPopup();
    }};
    /// Checks the menu's checkable items when the value is not 0, unchecks them when it is.
    InputPoint setChecked {[this](const TData &value) {
        onSetChecked(value.toInteger() != 0);
    }};
    /// Fired with the chosen command's caption.
    OutputPoint chosen;
    /// Fired next with the chosen command's index among all commands (see MenuChoice).
    OutputPoint chosenIndex;

    /// The item tree.
    const std::vector<MenuItem> &items() const { return m_items; }

    /// A flat menu from one text: each caption followed by CR LF; empty lines are dropped.
    static std::vector<MenuItem> itemsFromLines(std::string_view text);

private:
    void onPopup();
    void onSetChecked(bool checked);

    std::vector<MenuItem> m_items;
};

} // namespace velmo
