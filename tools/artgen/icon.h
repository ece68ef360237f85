// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace artgen {

/// The program icon ICON0 at size × size pixels, with transparent corners. Small sizes drop
/// detail rather than shrink it, so the calculator still reads at 16 pixels.
QImage paintIcon(int size);

} // namespace artgen
