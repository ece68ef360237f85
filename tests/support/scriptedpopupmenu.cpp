// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/scriptedpopupmenu.h"

#include "elements/core/uitext.h"

namespace velmo {

namespace {

// Depth-first over the items that can be chosen (those without a submenu), counting as it goes.
std::optional<MenuChoice> find(const std::vector<MenuItem> &items, const std::string &caption,
                               int &index)
{
    for (const MenuItem &item : items) {
        if (!item.children.empty()) {
            if (std::optional<MenuChoice> found = find(item.children, caption, index))
                return found;
            continue;
        }
        // The user picks the text shown, which is the caption in the run's language.
        if (translatedText(item.caption.c_str()) == caption)
            return MenuChoice {item.caption, index};
        ++index;
    }
    return std::nullopt;
}

} // namespace

std::optional<MenuChoice> ScriptedPopupMenu::popupAtPointer(const std::vector<MenuItem> &items)
{
    m_shown.push_back(items);
    if (m_script.empty())
        return std::nullopt;
    const std::optional<std::string> next = m_script.front();
    m_script.pop_front();
    if (!next)
        return std::nullopt;
    int index = 0;
    return find(items, *next, index);
}

} // namespace velmo
