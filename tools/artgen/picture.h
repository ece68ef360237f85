// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>

#include <map>

namespace artgen {

/// Pictures by number n, as the program loads BITMAPn.
using PictureSet = std::map<int, QImage>;

/// Where a picture button sits in its window (client coordinates). Its normal picture is
/// BITMAPnormal and its picture under the pointer BITMAP(normal + 1), for every button.
struct Placement
{
    int normal;
    QRect rect;
};

/// The part of a background under a button (rect in logical pixels): a button picture starts
/// as this, so that its rounded corners blend into the window exactly.
inline QImage backdrop(const QImage &background, const QRect &rect)
{
    const int scale = qRound(background.devicePixelRatio());
    QImage part = background.copy(QRect(rect.topLeft() * scale, rect.size() * scale))
                      .convertToFormat(QImage::Format_RGB32);
    part.setDevicePixelRatio(scale);
    return part;
}

} // namespace artgen
