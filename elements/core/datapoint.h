// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/tdata.h"

namespace velmo {

class ValuePoint;

/// An operand of an element, pulled when the element runs. Linked, it reads the source; unlinked,
/// it reads the head of the value that came with the event.
class DataPoint
{
public:
    DataPoint() = default;
    DataPoint(const DataPoint &) = delete;
    DataPoint &operator=(const DataPoint &) = delete;

    /// The operand now: the linked source's answer to `incoming`, or `incoming` without its
    /// chain when unlinked. The empty value while the event gate is closed.
    TData read(const TData &incoming = TData()) const;
    /// True once a link has been made.
    bool isLinked() const { return m_source != nullptr; }
    /// Links this operand to `source`; a data point is linked once, while the graph is built.
    void linkTo(const ValuePoint &source);

private:
    const ValuePoint *m_source = nullptr;
};

} // namespace velmo
