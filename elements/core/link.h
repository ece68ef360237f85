// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/datapoint.h"
#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"
#include "elements/core/valuepoint.h"

namespace velmo {

/// Event link: when `event` fires, `operation` runs with the event's value.
inline void link(OutputPoint &event, const InputPoint &operation)
{
    event.linkTo(operation);
}

/// Data link: when the element owning `operand` runs, it reads `source`.
inline void pull(DataPoint &operand, const ValuePoint &source)
{
    operand.linkTo(source);
}

} // namespace velmo
