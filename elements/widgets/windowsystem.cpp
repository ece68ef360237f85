// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/windowsystem.h"

#include <QGuiApplication>

namespace velmo {

// Detects native Wayland from Qt's platform plugin name.
bool runsOnWayland()
{
    // A prefix test also matches variants such as "wayland-egl".
    return QGuiApplication::platformName().startsWith(u"wayland");
}

} // namespace velmo
