/*
 * Shows its items as a modal menu and fires the chosen caption; a dismissed menu fires nothing.
 */
#include "elements/core/popupmenuelement.h"

#include "elements/core/services.h"

#include <utility>

namespace velmo {

PopupMenuElement::PopupMenuElement(std::vector<MenuItem> items)
    : m_items(std::move(items))
{ }

void PopupMenuElement::onPopup()
{
    if (const std::optional<MenuChoice> choice = Services::popupMenu().popupAtPointer(m_items))
        chosen.fire(TData(choice->caption));
}

} // namespace velmo
