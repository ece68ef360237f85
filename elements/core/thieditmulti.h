// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"
#include "elements/core/valuepoint.h"

#include <deque>

namespace velmo {

class THIMultiElement;

/// The interface element inside a child graph: the container's points seen from inside.
class THIEditMulti
{
public:
    /// An interface with as many points as `container` has.
    explicit THIEditMulti(THIMultiElement &container);
    THIEditMulti(const THIEditMulti &) = delete;
    THIEditMulti &operator=(const THIEditMulti &) = delete;

    /// Fires when the container's input N is invoked, with the value it carried.
    OutputPoint &received(int n);
    /// Raises the container's output N with the value given.
    const InputPoint &send(int n) const;
    /// Answers with the container's data point N.
    const ValuePoint &data(int n) const;

private:
    THIMultiElement &m_container;
    std::deque<OutputPoint> m_received;
    std::deque<InputPoint> m_send;
    std::deque<ValuePoint> m_data;
};

} // namespace velmo
