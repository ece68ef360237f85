// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/thihub.h"

#include <cassert>

namespace velmo {

THIHub::THIHub(int inputCount, int outputCount)
    : m_outputs(outputCount)
{
    for (int n = 0; n < inputCount; ++n)
        m_inputs.emplace_back([this](const TData &value) { distribute(value); });
}

const InputPoint &THIHub::input(int n) const
{
    assert(n >= 0 && n < static_cast<int>(m_inputs.size()));
    return m_inputs[n];
}

OutputPoint &THIHub::output(int n)
{
    assert(n >= 0 && n < static_cast<int>(m_outputs.size()));
    return m_outputs[n];
}

void THIHub::distribute(const TData &value)
{
    // Each output runs synchronously to its end before the next: that is the ordering guarantee.
    for (const OutputPoint &output : m_outputs)
        output.fire(value);
}

} // namespace velmo
