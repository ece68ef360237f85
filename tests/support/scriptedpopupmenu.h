// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/popupmenuservice.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace velmo {

/// A popup menu that answers with choices scripted in advance (by the caption shown, which is the
/// item's own caption translated into the run's language) and records the menus
/// it was asked to show. With nothing scripted, or a scripted caption no item has, it is
/// dismissed.
class ScriptedPopupMenu final : public PopupMenuService
{
public:
    std::optional<MenuChoice> popupAtPointer(const std::vector<MenuItem> &items) override;

    /// The user will choose the item shown as `caption` at the next popup.
    void choose(const std::string &caption) { m_script.emplace_back(caption); }
    /// The user will dismiss the next popup.
    void dismiss() { m_script.emplace_back(std::nullopt); }

    /// The menus shown, oldest first.
    const std::vector<std::vector<MenuItem>> &shown() const { return m_shown; }

private:
    std::deque<std::optional<std::string>> m_script;
    std::vector<std::vector<MenuItem>> m_shown;
};

} // namespace velmo
