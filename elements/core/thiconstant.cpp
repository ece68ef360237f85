// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/thiconstant.h"

#include <utility>

namespace velmo {

// Fires a stored value, or the linked source's, whenever run is invoked; the incoming value serves
// only as the request passed to the source.
THIConstant::THIConstant(TData value)
    : m_value(std::move(value))
{ }

void THIConstant::onRun(const TData &value)
{
    result.fire(source.isLinked() ? source.read(value) : m_value);
}

} // namespace velmo
