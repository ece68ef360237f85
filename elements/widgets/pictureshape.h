// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/widgets/windowscolour.h"

class QImage;
class QRegion;

namespace velmo {

/// The key colour of skinned windows: pixels of this colour lie outside the window's shape.
inline constexpr QRgb kShapeKeyColour = rgbFromWindowsColour(65535);

/// The pixels of `picture` whose colour (alpha ignored) differs from `keyColour`, as a region in
/// logical pixels: a picture with a device pixel ratio above 1 gives the region of its logical
/// size, a pixel being inside when any of its device pixels is.
QRegion shapeFromPicture(const QImage &picture, QRgb keyColour = kShapeKeyColour);

} // namespace velmo
