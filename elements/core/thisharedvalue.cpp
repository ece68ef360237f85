// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/thisharedvalue.h"

#include "elements/core/namedvalues.h"

namespace velmo {

// Binds to a named slot once, at construction; a set overwrites it with the incoming head before
// firing `changed`.
THISharedValue::THISharedValue(const std::string &name)
    : m_slot(NamedValues::slot(name))
{ }

void THISharedValue::onSet(const TData &value)
{
    *m_slot = value.head();
    changed.fire(*m_slot);
}

} // namespace velmo
