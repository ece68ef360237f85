#pragma once

namespace velmo {

/// Makes the calculator's fonts, "MS Sans Serif" and "Tahoma", available: registers the free
/// metric-compatible files of Wine's fonts when they are installed, and names the system's
/// sans-serif fonts as substitutes otherwise. Call once after the application object exists.
void installCalculatorFonts();

} // namespace velmo
