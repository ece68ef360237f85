// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/datapoint.h"

#include "elements/core/eventgate.h"
#include "elements/core/valuepoint.h"

#include <cassert>

namespace velmo {

TData DataPoint::read(const TData &incoming) const
{
    // Checked before the link, so a closed gate hides even a linked source.
    if (!EventGate::isOpen())
        return TData();
    if (m_source)
        return m_source->answer(incoming);
    // The chain is dropped here only; a linked source is handed the whole incoming value.
    return incoming.head();
}

void DataPoint::linkTo(const ValuePoint &source)
{
    assert(!m_source && "a data point is linked to one source only");
    m_source = &source;
}

} // namespace velmo
