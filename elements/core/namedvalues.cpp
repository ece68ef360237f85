// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/namedvalues.h"

#include <map>

namespace velmo {

namespace {
std::map<std::string, std::shared_ptr<TData>> &slots()
{
    // Built on first call, so it is ready even for callers running during static initialisation.
    static std::map<std::string, std::shared_ptr<TData>> byName;
    return byName;
}
} // namespace

std::shared_ptr<TData> NamedValues::slot(const std::string &name)
{
    // A reference into the map: a new name gets a null entry, which the assignment below fills in
    // place.
    std::shared_ptr<TData> &slot = slots()[name];
    if (!slot)
        slot = std::make_shared<TData>();
    return slot;
}

void NamedValues::reset()
{
    // A name asked for again afterwards gets a new slot, separate from any still held.
    slots().clear();
}

} // namespace velmo
