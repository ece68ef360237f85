// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/tdata.h"

#include <functional>
#include <utility>

namespace velmo {

/// An operation of an element that an event link can invoke. Declared as a member of its element:
/// `InputPoint run{[this](const TData &value) { onRun(value); }};`
/// Points are neither copied nor moved, because links refer to them by address.
class InputPoint
{
public:
    using Operation = std::function<void(const TData &)>;

    /// Wraps the element's operation.
    explicit InputPoint(Operation operation)
        : m_operation(std::move(operation))
    { }
    InputPoint(const InputPoint &) = delete;
    InputPoint &operator=(const InputPoint &) = delete;

    /// Runs the operation at once. Events reach it through a linked output point, which is where
    /// the event gate is checked; a direct call (start-up action, test) is not gated.
    void operator()(const TData &value = TData()) const { m_operation(value); }

private:
    Operation m_operation;
};

} // namespace velmo
