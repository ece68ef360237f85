// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/thieditmulti.h"

#include "elements/core/thimultielement.h"

#include <cassert>

namespace velmo {

// Mirrors a container's points for the graph inside it: send fires the container's outputs, data
// reads its data points, and received is fired by the container. The point counts are taken once,
// here, and the callbacks use the container by reference, so it must outlive this element.
THIEditMulti::THIEditMulti(THIMultiElement &container)
    : m_container(container)
    , m_received(container.inputCount())
{
    for (int n = 0; n < container.outputCount(); ++n)
        m_send.emplace_back([this, n](const TData &value) { m_container.output(n).fire(value); });
    // The inner request is passed on, so the container's data point is read anew on each pull.
    for (int n = 0; n < container.dataCount(); ++n)
        m_data.emplace_back(ValuePoint::Answer(
            [this, n](const TData &request) { return m_container.data(n).read(request); }));
}

OutputPoint &THIEditMulti::received(int n)
{
    // Callers must keep n in range; assert checks it only in builds without NDEBUG.
    assert(n >= 0 && n < static_cast<int>(m_received.size()));
    return m_received[n];
}

const InputPoint &THIEditMulti::send(int n) const
{
    assert(n >= 0 && n < static_cast<int>(m_send.size()));
    return m_send[n];
}

const ValuePoint &THIEditMulti::data(int n) const
{
    assert(n >= 0 && n < static_cast<int>(m_data.size()));
    return m_data[n];
}

} // namespace velmo
