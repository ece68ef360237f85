// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/thimultielement.h"

#include "elements/core/tclassmultibase.h"
#include "elements/core/thieditmulti.h"

#include <cassert>
#include <utility>

namespace velmo {

// Gives a child graph a fixed set of outer points and forwards each input to the graph's interface
// element, which reaches back for outputs and data. A persistent child is built once by
// createChild() and keeps its state between calls; otherwise each forwarded input builds its own
// child.
THIMultiElement::THIMultiElement(int inputCount, int outputCount, int dataCount,
                                 ChildFactory makeChild, ChildLife life)
    : m_makeChild(std::move(makeChild))
    , m_life(life)
    , m_outputs(outputCount)
    , m_data(dataCount)
{
    for (int n = 0; n < inputCount; ++n)
        m_inputs.emplace_back([this, n](const TData &value) { forward(n, value); });
}

THIMultiElement::~THIMultiElement() = default;

void THIMultiElement::createChild()
{
    // Repeated calls keep the existing child. m_child is set only once the factory returns, so an
    // input invoked while the graph is being built finds no child and is dropped.
    if (m_life == ChildLife::Persistent && !m_child && m_makeChild)
        m_child = m_makeChild(*this);
}

const InputPoint &THIMultiElement::input(int n) const
{
    assert(n >= 0 && n < inputCount());
    return m_inputs[n];
}

OutputPoint &THIMultiElement::output(int n)
{
    assert(n >= 0 && n < outputCount());
    return m_outputs[n];
}

DataPoint &THIMultiElement::data(int n)
{
    assert(n >= 0 && n < dataCount());
    return m_data[n];
}

void THIMultiElement::forward(int n, const TData &value)
{
    if (m_life == ChildLife::Persistent) {
        // Before createChild(), or when the graph has no interface element, the input has no
        // effect.
        if (m_child && m_child->interfaceElement())
            m_child->interfaceElement()->received(n).fire(value);
        return;
    }
    if (!m_makeChild)
        return;
    // A fresh graph for this call only, so no state survives to the next call; a call that
    // re-enters the container gets a graph of its own.
    const std::unique_ptr<TClassMultiBase> child = m_makeChild(*this);
    // The child is destroyed on return, so its elements must not be used after this call.
    if (child->interfaceElement())
        child->interfaceElement()->received(n).fire(value);
}

} // namespace velmo
