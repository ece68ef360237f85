// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/startuplist.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace velmo {

namespace {
std::vector<StartupList::Action> &actions()
{
    static std::vector<StartupList::Action> list;
    return list;
}
} // namespace

void StartupList::add(Action action)
{
    actions().push_back(std::move(action));
}

void StartupList::run()
{
    std::vector<Action> &list = actions();
    // An action may add further actions while it runs, which can reallocate the list: each one is
    // moved out before it is called.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Action action = std::move(list[i]);
        if (action)
            action();
    }
    list.clear();
}

void StartupList::clear()
{
    actions().clear();
}

int StartupList::size()
{
    return static_cast<int>(actions().size());
}

} // namespace velmo
