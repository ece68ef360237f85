// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/artgen/canvas.h"

// The skin's colours in one place: a deep blue glass window, keys grouped by colour family.
namespace artgen::skin {

// Holds the palette that painting code draws from: single colours for the window, title, frame and
// glyphs, and three-colour tones for key and button faces. As inline constants they are one object
// shared by every file that includes them, so changing a value here recolours everything painted
// with it.
inline const QColor kWindowTop {22, 62, 104};
inline const QColor kWindowBottom {9, 27, 50};
inline const QColor kTitleTop {40, 94, 146};
inline const QColor kTitleBottom {21, 58, 98};
inline const QColor kTeal {24, 150, 160};
inline const QColor kFrame {4, 11, 21};
inline const QColor kGlyph {255, 255, 255};
inline const QColor kHoverGlow {150, 230, 255};

// The three colours run from lightest to darkest, in this tone and in each one below.
inline const Tone kDigitKey {{88, 132, 180}, {38, 76, 124}, {13, 35, 64}};
inline const Tone kOperatorKey {{52, 170, 168}, {18, 104, 108}, {6, 52, 56}};
inline const Tone kFunctionKey {{110, 124, 222}, {56, 68, 158}, {22, 28, 86}};
inline const Tone kClearKey {{230, 104, 92}, {160, 44, 38}, {86, 18, 16}};
inline const Tone kEqualsKey {{248, 180, 78}, {204, 116, 16}, {104, 56, 4}};
// Fills both the title buttons and the plain float slot, so the two keep matching.
inline const Tone kTitleButton {{52, 104, 156}, {24, 60, 100}, {6, 22, 42}};
// Replaces kTitleButton outright under the pointer, where the other title buttons only brighten
// it.
inline const Tone kCloseHover {{236, 96, 86}, {176, 36, 32}, {90, 14, 12}};

inline const Tone kGreenButton {{88, 190, 96}, {30, 128, 48}, {14, 70, 24}};
inline const Tone kBlueButton {{84, 150, 232}, {30, 86, 172}, {12, 40, 96}};
inline const Tone kOrangeButton {{250, 168, 74}, {218, 102, 18}, {120, 52, 6}};
inline const Tone kDarkGreyButton {{104, 108, 116}, {44, 46, 52}, {18, 19, 22}};
inline const Tone kGreyButton {{214, 218, 224}, {150, 157, 167}, {86, 92, 102}};
inline const Tone kBrightGreyButton {{246, 247, 249}, {196, 201, 208}, {110, 116, 126}};
inline const QColor kButtonText {250, 250, 250};
inline const QColor kArrowGlyph {34, 40, 50};

} // namespace artgen::skin
