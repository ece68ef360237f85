// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/keyevent.h"

namespace velmo {

TData keyEvent(int32_t virtualKey, int32_t modifiers)
{
    // For example, keyEvent(65, 3) holds 65 with 3, Shift plus Control, chained behind it.
    return TData::chain({TData(virtualKey), TData(modifiers)});
}

int32_t keyModifiers(const TData &event)
{
    return event.next() ? event.next()->toInteger() : NoModifier;
}

} // namespace velmo
