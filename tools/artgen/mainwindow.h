#pragma once

#include <QImage>
#include <QRect>

// The main window's frame: where the window puts its controls over the background picture.
namespace artgen {

inline constexpr QSize kMainSize {300, 300};
/// The title buttons together: minimize, float, close.
inline constexpr QRect kTitleGroup {210, 4, 84, 26};
/// The archive panel's black frame and the white list inside it.
inline constexpr QRect kArchiveFrame {10, 55, 278, 74};
inline constexpr QRect kArchiveList {10, 55, 275, 70};
/// The expression line.
inline constexpr QRect kExpressionLine {10, 135, 278, 20};
/// The lite view shows only the rows above this.
inline constexpr int kLiteHeight = 160;

/// The main window's background picture, BITMAP0.
QImage paintMainBackground();

} // namespace artgen
