// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

namespace velmo {

/// A start-up mode for tests on a window system that no outside tool can drive (a Wayland
/// compositor takes no keys from other clients): once the main window is on screen, types
/// `keys` into it as the keyboard would ("\n" is Enter), writes what the window then shows to
/// standard output and closes the window, which ends the program as the close button does.
/// The report has one "name: value" line per fact: platform, window, title, line, and one control
/// line per control that is offered (its accessible name) and one description line per control
/// with a description (its tooltip).
void startSelfTest(const QString &keys);

/// A start-up mode for tests that drive the window through the window system itself, where no
/// outside tool can read the window back (a Wayland compositor shows a client nothing of another):
/// writes the same report, with no typing of its own, once the main window has been closed.
void reportAtExit();

} // namespace velmo
