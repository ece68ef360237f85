// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/inputpoint.h"

namespace velmo {

/// Puts text on the system clipboard through the clipboard service.
class THIClipboard
{
public:
    /// Puts the value's text on the clipboard; an empty text empties it.
    InputPoint put {[](const TData &value) {
        onPut(value);
    }};

private:
    static void onPut(const TData &value);
};

} // namespace velmo
