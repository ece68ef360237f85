// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/tdata.h"

namespace velmo {

class InputPoint;

/// An event of an element, linked to at most one input point. Unlinked, it is silent.
class OutputPoint
{
public:
    OutputPoint() = default;
    OutputPoint(const OutputPoint &) = delete;
    OutputPoint &operator=(const OutputPoint &) = delete;

    /// Raises the event: runs the linked operation with `value` and returns when it (and all it
    /// set off) has finished. Goes nowhere while the event gate is closed or nothing is linked.
    void fire(const TData &value = TData()) const;
    /// True once a link has been made.
    bool isLinked() const { return m_target != nullptr; }
    /// Links this event to `target`; an output point is linked once, while the graph is built.
    void linkTo(const InputPoint &target);

private:
    const InputPoint *m_target = nullptr;
};

} // namespace velmo
