// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmo {

/// One item of a popup menu; an item with children opens a submenu and is never chosen itself.
struct MenuItem
{
    std::string caption;
    std::vector<MenuItem> children;
    bool checkable = false; ///< shown with a check box, a command all the same
    bool checked = false;   ///< the check box's state
};

/// The item the user chose.
struct MenuChoice
{
    /// Its caption, exactly as given.
    std::string caption;
    /// Its number among all items that can be chosen, counted from 0 in the order they are listed
    /// (depth first); for a menu without submenus this is the row.
    int index = 0;
};

/// Popup menus at the mouse pointer, run modally.
class PopupMenuService
{
public:
    virtual ~PopupMenuService() = default;
    /// Shows `items` at the pointer and returns the choice, or nothing when the menu was dismissed.
    virtual std::optional<MenuChoice> popupAtPointer(const std::vector<MenuItem> &items) = 0;
};

} // namespace velmo
