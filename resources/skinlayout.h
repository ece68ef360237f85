// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the main window's controls sit over its background picture, and which pictures they
// show. The program places its controls from here and the artwork generator paints the pictures
// to fit the same places, so a control moves in both by changing its row here. No Qt, so that
// either side can read it.

namespace velmo::layout {

struct Rect
{
    int left;
    int top;
    int width;
    int height;
};

struct Size
{
    int width;
    int height;
};

/// A picture button: its place and its normal picture BITMAPn; BITMAPn+1 is shown under the
/// pointer.
struct Button
{
    Rect place;
    int picture;
};

inline constexpr Size kMainWindow {300, 300};
/// The lite view shows only the rows above this.
inline constexpr int kLiteHeight = 160;
inline constexpr int kMainBackground = 0;

inline constexpr Rect kExpressionLine {10, 135, 278, 20};
/// The archive panel's black frame.
inline constexpr Rect kArchiveFrame {10, 55, 278, 74};
/// The archive's white list, in the frame's coordinates.
inline constexpr Rect kArchiveList {0, 0, 275, 70};

// The title buttons, along the top edge. The two float buttons share one place: the one in
// front shows the mode.
inline constexpr Button kMinimize {{210, 4, 28, 26}, 24};
inline constexpr Button kFloatOn {{238, 4, 24, 26}, 26};
inline constexpr Button kFloatOff {{238, 4, 24, 26}, 1};
inline constexpr Button kClose {{262, 4, 32, 26}, 22};
inline constexpr Button kTitleButtons[] = {kMinimize, kFloatOn, kFloatOff, kClose};

// The two strips under the title.
inline constexpr Button kAboutStrip {{11, 37, 110, 19}, 74};
inline constexpr Button kMenuStrip {{128, 37, 160, 17}, 76};

// The keypad.
inline constexpr Button kKeyOne {{10, 160, 30, 30}, 28};
inline constexpr Button kKeyTwo {{45, 160, 30, 30}, 30};
inline constexpr Button kKeyThree {{80, 160, 30, 30}, 32};
inline constexpr Button kKeyFour {{10, 191, 30, 30}, 34};
inline constexpr Button kKeyFive {{45, 191, 30, 30}, 36};
inline constexpr Button kKeySix {{80, 191, 30, 30}, 38};
inline constexpr Button kKeySeven {{10, 222, 30, 30}, 40};
inline constexpr Button kKeyEight {{45, 222, 30, 30}, 42};
inline constexpr Button kKeyNine {{80, 222, 30, 30}, 44};
inline constexpr Button kKeyZero {{10, 253, 30, 30}, 46};
inline constexpr Button kKeyPlus {{113, 160, 30, 30}, 48};
inline constexpr Button kKeyMinus {{113, 191, 30, 30}, 50};
inline constexpr Button kKeyDivide {{113, 222, 30, 30}, 52};
inline constexpr Button kKeyMultiply {{113, 253, 30, 30}, 54};
inline constexpr Button kKeyOpenBracket {{145, 160, 30, 30}, 56};
inline constexpr Button kKeyCloseBracket {{180, 160, 30, 30}, 58};
inline constexpr Button kKeyClear {{45, 253, 65, 30}, 60};
inline constexpr Button kKeyPower {{145, 191, 65, 30}, 62};
inline constexpr Button kKeyRoot {{145, 222, 65, 30}, 64};
inline constexpr Button kKeyExtraFunctions {{145, 253, 100, 30}, 66};
inline constexpr Button kKeyLegend {{211, 160, 34, 30}, 68};
inline constexpr Button kKeyRemoveLast {{211, 191, 34, 30}, 70};
inline constexpr Button kKeyEquals {{211, 222, 34, 30}, 72};
inline constexpr Button kKeyMod {{246, 160, 42, 30}, 78};
inline constexpr Button kKeyDiv {{246, 191, 42, 30}, 80};
inline constexpr Button kKeyBitOperations {{246, 222, 42, 30}, 82};
inline constexpr Button kKeyPoint {{246, 253, 42, 30}, 89};

} // namespace velmo::layout
