// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/popupmenuservice.h"

#include <memory>

class QAction;
class QMenu;

namespace velmo {

class PopupMenuStyle;

/// Popup menus as QMenu, painted in the calculator's menu style and run with QMenu::exec at the
/// mouse pointer. The window under the pointer (else the active one) is brought to the front
/// first, as the menu belongs to it.
class QtPopupMenu : public PopupMenuService
{
public:
    /// Needs the application object.
    QtPopupMenu();
    ~QtPopupMenu() override;

    std::optional<MenuChoice> popupAtPointer(const std::vector<MenuItem> &items) override;

    /// The styled menu for `items`, not shown. Every action that can be chosen carries its
    /// choice index as its data; "&" in a caption is shown as itself.
    std::unique_ptr<QMenu> createMenu(const std::vector<MenuItem> &items) const;
    /// What choosing `action` of the menu made for `items` reports; nothing for a null action.
    static std::optional<MenuChoice> choiceFor(const std::vector<MenuItem> &items,
                                               const QAction *action);

    /// The shared menu style, for menus made elsewhere.
    PopupMenuStyle &style() const { return *m_style; }

private:
    std::unique_ptr<PopupMenuStyle> m_style;
};

} // namespace velmo
