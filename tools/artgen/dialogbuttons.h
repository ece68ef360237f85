// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/artgen/dialoglayout.h"

namespace artgen {

/// One dialog button picture over the part of background under it.
QImage paintDialogButton(const QImage &background, const DialogButton &button, bool hover);

} // namespace artgen
