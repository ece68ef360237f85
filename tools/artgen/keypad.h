// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/artgen/picture.h"

#include <vector>

namespace artgen {

/// Draws the keypad keys of the main window (BITMAP28..73, 78..83, 89, 90) over background.
void paintKeypad(const QImage &background, PictureSet &pictures);

/// Where the keypad keys sit in the main window.
std::vector<Placement> keypadPlacements();

} // namespace artgen
