#pragma once

#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"
#include "elements/core/popupmenuservice.h"

#include <vector>

namespace velmo {

/// A popup menu with a fixed item tree, shown at the mouse pointer through the popup-menu
/// service. A chosen command is reported by its caption; a dismissed menu reports nothing.
class THIPopupMenu
{
public:
    /// A menu of `items`.
    explicit THIPopupMenu(std::vector<MenuItem> items);

    /// Shows the menu and waits for the user's choice.
    InputPoint popup {[this](const TData &) {
        onPopup();
    }};
    /// Fired with the chosen command's caption.
    OutputPoint chosen;

    /// The item tree.
    const std::vector<MenuItem> &items() const { return m_items; }

private:
    void onPopup();

    std::vector<MenuItem> m_items;
};

} // namespace velmo
