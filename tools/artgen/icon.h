// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

namespace artgen {

/// The pixel size the scalable icon is designed for: its detail is that of the large PNGs.
inline constexpr int kScalableIconSize = 256;

/// The program icon ICON0 at size × size pixels, with transparent corners. Small sizes drop
/// detail rather than shrink it, so the calculator still reads at 16 pixels.
QImage paintIcon(int size);

/// The same icon as an SVG document, drawn by the same routine as the pictures.
QByteArray paintScalableIcon();

} // namespace artgen
