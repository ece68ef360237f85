// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/thiclipboard.h"

#include "elements/core/services.h"

namespace velmo {

// Converts the incoming value to text and hands it to the shared clipboard service.
void THIClipboard::onPut(const TData &value)
{
    Services::clipboard().setText(value.toText());
}

} // namespace velmo
