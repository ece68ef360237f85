// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/elementowner.h"

namespace velmo {

class THIEditMulti;
class THIMultiElement;

/// Base of every child graph held by a container. A child graph's constructor makes its elements
/// in order, making the interface element with makeInterface() at its place in that order, then
/// wires the links.
class TClassMultiBase : public ElementOwner
{
public:
    /// A child graph of `container`.
    explicit TClassMultiBase(THIMultiElement &container)
        : m_container(container)
    { }

    /// The interface element, or null if the graph made none (then it neither hears nor answers
    /// the container).
    THIEditMulti *interfaceElement() const { return m_interface; }

protected:
    /// Makes the interface element as the next element of this graph.
    THIEditMulti &makeInterface();
    /// The container holding this graph.
    THIMultiElement &container() const { return m_container; }

private:
    THIMultiElement &m_container;
    THIEditMulti *m_interface = nullptr;
};

} // namespace velmo
