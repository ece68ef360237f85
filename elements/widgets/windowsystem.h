// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmo {

/// True when the windows are native Wayland surfaces. The compositor alone then decides where
/// a window goes and which window is on top: a client can neither keep itself above the others
/// nor move itself, only ask the compositor to start a move.
bool runsOnWayland();

} // namespace velmo
