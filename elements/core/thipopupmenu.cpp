#include "elements/core/thipopupmenu.h"

#include "elements/core/services.h"

#include <utility>

namespace velmo {

THIPopupMenu::THIPopupMenu(std::vector<MenuItem> items)
    : m_items(std::move(items))
{ }

void THIPopupMenu::onPopup()
{
    if (const std::optional<MenuChoice> choice = Services::popupMenu().popupAtPointer(m_items))
        chosen.fire(TData(choice->caption));
}

} // namespace velmo
