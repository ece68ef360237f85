// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/thivaluestore.h"

#include <utility>

namespace velmo {

// Stores what `source` reads before firing, so a listener that pulls `value` already gets the new
// one.
THIValueStore::THIValueStore(TData initial)
    : m_value(std::move(initial))
{ }

void THIValueStore::onSet(const TData &value)
{
    m_value = source.read(value);
    changed.fire(m_value);
}

} // namespace velmo
