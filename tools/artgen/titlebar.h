// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/artgen/picture.h"

#include <vector>

namespace artgen {

/// Draws the plain segment of the title buttons' capsule on the background where the float
/// buttons sit: a window system that offers no float mode (Wayland) hides them, and the title
/// buttons still read as one piece.
void paintFloatSlot(QImage &background);

/// Draws the title buttons (BITMAP1, 2, 22..27) and the two strips (BITMAP74..77).
void paintTitleBar(const QImage &background, PictureSet &pictures);

/// Where they sit in the main window; floatOn picks which float button is in front.
std::vector<Placement> titleBarPlacements(bool floatOn);

} // namespace artgen
