// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <vector>

namespace velmo {

/// What the X window system takes from a window's icon: each size the icon offers, asked for at
/// the application's scale, in device pixels; a picture not in straight alpha counts as 0, for
/// the window system would have to convert it.
inline std::vector<int> windowIconSizesTaken(const QIcon &icon)
{
    std::vector<int> sizes;
    for (const QSize &offered : icon.availableSizes()) {
        const QPixmap picture = icon.pixmap(offered);
        const bool straight = picture.toImage().format() == QImage::Format_ARGB32;
        sizes.push_back(straight && picture.width() == picture.height() ? picture.width() : 0);
    }
    return sizes;
}

} // namespace velmo
