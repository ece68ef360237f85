// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/thiindexrouter.h"

#include <cassert>

namespace velmo {

// Sends each incoming value to the one output whose 0-based number it reads as, or nowhere.
THIIndexRouter::THIIndexRouter(int outputCount)
    : m_outputs(outputCount)
{ }

OutputPoint &THIIndexRouter::output(int n)
{
    assert(n >= 0 && n < static_cast<int>(m_outputs.size()));
    return m_outputs[n];
}

void THIIndexRouter::onRoute(const TData &value)
{
    const int32_t index = value.toInteger();
    // The index follows toInteger(): real 2.5 goes to output 2, and an empty value reads as 0 and
    // goes to output 0.
    if (index >= 0 && index < static_cast<int32_t>(m_outputs.size()))
        m_outputs[index].fire(value);
}

} // namespace velmo
