// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/thipopupmenu.h"

#include "elements/core/services.h"

#include <utility>

namespace velmo {

// Shows a stored item tree through the popup-menu service and passes the user's choice on as two
// events, caption before index. Checking walks the same tree in place, and a static helper builds
// a flat item list from text.
THIPopupMenu::THIPopupMenu(std::vector<MenuItem> items)
    : m_items(std::move(items))
{ }

void THIPopupMenu::onPopup()
{
    const std::optional<MenuChoice> choice = Services::popupMenu().popupAtPointer(m_items);
    if (!choice)
        return;
    chosen.fire(TData(choice->caption));
    chosenIndex.fire(TData(choice->index));
}

namespace {

void setCheckedIn(std::vector<MenuItem> &items, bool checked)
{
    for (MenuItem &item : items) {
        if (item.checkable)
            item.checked = checked;
        // Descends whether or not the item itself is checkable, so a checkable entry inside a
        // plain submenu is reached too.
        setCheckedIn(item.children, checked);
    }
}

} // namespace

void THIPopupMenu::onSetChecked(bool checked)
{
    setCheckedIn(m_items, checked);
}

std::vector<MenuItem> THIPopupMenu::itemsFromLines(std::string_view text)
{
    constexpr std::string_view kLineEnd = "\r\n";
    std::vector<MenuItem> items;
    while (!text.empty()) {
        const std::size_t end = text.find(kLineEnd);
        // When no line end is left, `end` is npos and `substr` takes the rest: "A\r\n\r\nB" gives
        // the items A and B.
        const std::string_view line = text.substr(0, end);
        if (!line.empty())
            items.push_back({std::string(line), {}});
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + kLineEnd.size());
    }
    return items;
}

} // namespace velmo
