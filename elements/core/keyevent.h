// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/tdata.h"

#include <cstdint>

namespace velmo {

/// Modifier flags of a key-down event; combine with |.
enum KeyModifier : int32_t {
    NoModifier = 0,
    ShiftModifier = 1,
    ControlModifier = 2,
    AltModifier = 4,
};

/// A key-down event value: the virtual-key code as an integer, with the modifier flags chained
/// behind it as a second integer. Elements that read only the head see the bare key code.
TData keyEvent(int32_t virtualKey, int32_t modifiers = NoModifier);

/// The modifier flags of a key-down event value; 0 when none are chained.
int32_t keyModifiers(const TData &event);

} // namespace velmo
