// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmo {

/// Makes the calculator's fonts, "MS Sans Serif" and "Tahoma", available: registers the free
/// metric-compatible files of Wine's fonts when they are installed, and names the system's
/// sans-serif fonts as substitutes otherwise. On a screen with more than one device pixel per
/// pixel, "MS Sans Serif" (a bitmap face) is left out and resolves to the scalable Tahoma.
/// Call once after the application object exists.
void installCalculatorFonts();

} // namespace velmo
