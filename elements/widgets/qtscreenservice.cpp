// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/qtscreenservice.h"

#include <QGuiApplication>
#include <QScreen>

namespace velmo {

// Reads the primary screen afresh on each call, giving a value-initialised size when there is
// none.
ScreenSize QtScreenService::size() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // Device-independent pixels, with panels and taskbars included, unlike availableGeometry().
    const QRect area = screen->geometry();
    return {area.width(), area.height()};
}

} // namespace velmo
