// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/skinlayoutqt.h"

#include <QImage>
#include <QRect>

// The main window's frame: where the window puts its controls over the background picture.
namespace artgen {

inline constexpr QSize kMainSize = velmo::layout::toQSize(velmo::layout::kMainWindow);
/// The title buttons together: minimize, float, close.
inline constexpr QRect kTitleGroup {
    velmo::layout::kMinimize.place.left, velmo::layout::kMinimize.place.top,
    velmo::layout::kClose.place.left + velmo::layout::kClose.place.width
        - velmo::layout::kMinimize.place.left,
    velmo::layout::kMinimize.place.height};
/// The archive panel's black frame and the white list inside it.
inline constexpr QRect kArchiveFrame = velmo::layout::toQRect(velmo::layout::kArchiveFrame);
inline constexpr QRect kArchiveList =
    velmo::layout::toQRect(velmo::layout::kArchiveList).translated(kArchiveFrame.topLeft());
/// The expression line.
inline constexpr QRect kExpressionLine = velmo::layout::toQRect(velmo::layout::kExpressionLine);
/// The lite view shows only the rows above this.
inline constexpr int kLiteHeight = velmo::layout::kLiteHeight;

/// The main window's background picture, BITMAP0.
QImage paintMainBackground();

} // namespace artgen
