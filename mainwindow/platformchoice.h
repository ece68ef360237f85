// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmo {

/// Where Qt would pick its window system itself, picks X11 when an X server answers: on a
/// Wayland desktop that is XWayland, where the window can keep itself on top, be centred and
/// follow a drag with any button. A platform the user named (QT_QPA_PLATFORM or -platform) is
/// left alone. Call before the application object exists; the choice is kept in the
/// environment until `forgetPlatformChoice`.
void choosePlatform(int argc, const char *const *argv);

/// Takes the choice back out of the environment once the application object has read it, so
/// that programs started from the calculator (the web browser) choose their own.
void forgetPlatformChoice();

} // namespace velmo
