#pragma once

#include "elements/widgets/windowscolour.h"

class QImage;
class QRegion;

namespace velmo {

/// The key colour of skinned windows: pixels of this colour lie outside the window's shape.
inline constexpr QRgb kShapeKeyColour = rgbFromWindowsColour(65535);

/// The pixels of `picture` whose colour (alpha ignored) differs from `keyColour`, as a region.
QRegion shapeFromPicture(const QImage &picture, QRgb keyColour = kShapeKeyColour);

} // namespace velmo
