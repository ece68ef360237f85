// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/outputpoint.h"

#include "elements/core/eventgate.h"
#include "elements/core/inputpoint.h"

#include <cassert>

namespace velmo {

void OutputPoint::fire(const TData &value) const
{
    // The gate is tested at every firing, so closing it midway stops the later events of a running
    // chain.
    if (m_target && EventGate::isOpen())
        (*m_target)(value);
}

void OutputPoint::linkTo(const InputPoint &target)
{
    assert(!m_target && "an output point is linked to one input point only");
    // Only the address is kept, so the target must outlive its use here.
    m_target = &target;
}

} // namespace velmo
