// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <vector>

namespace velmo {

/// What the X window system takes from a window's icon: each size the icon offers, asked for at
/// the application's scale, in device pixels (0 for a picture that is not square).
inline std::vector<int> windowIconSizesTaken(const QIcon &icon)
{
    std::vector<int> sizes;
    for (const QSize &offered : icon.availableSizes()) {
        const QPixmap picture = icon.pixmap(offered);
        sizes.push_back(picture.width() == picture.height() ? picture.width() : 0);
    }
    return sizes;
}

/// The sizes the window system takes from `window`'s icon once it is set: the window sets it
/// after it is first drawn.
inline std::vector<int> windowIconSizesTakenOnceSet(const QWidget &window)
{
    const bool set = QTest::qWaitFor([&window] {
        return !window.windowIcon().isNull();
    });
    return set ? windowIconSizesTaken(window.windowIcon()) : std::vector<int> {};
}

} // namespace velmo
