// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmo {

/// Makes the calculator's fonts, "MS Sans Serif" and "Tahoma", available: registers the free
/// metric-compatible files of Wine's fonts when they are installed, and names the system's
/// sans-serif fonts as substitutes otherwise. On a screen with more than one device pixel per
/// pixel, "MS Sans Serif" (a bitmap face) is left out and resolves to the scalable Tahoma.
/// Call once after the application object exists; a second call does nothing.
void installCalculatorFonts();

/// Puts installCalculatorFonts() off until ensureCalculatorFonts() is first called. Loading the
/// system's font list takes longer than drawing a window, so a program whose first picture shows
/// no text draws it first.
void deferCalculatorFonts();

/// Installs the calculator's fonts now if they were put off and are not in yet; otherwise does
/// nothing. Widgets call it before they measure or draw text.
void ensureCalculatorFonts();

} // namespace velmo
