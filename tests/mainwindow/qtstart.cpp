// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/testapplication.h"
#include "tests/support/qttestapplication.h"

namespace {

// The main window's tests watch the presses that reach the window, through their own
// application object.
[[maybe_unused]] const bool kQtStarted = velmo::startQtForTests<velmo::TestApplication>();

} // namespace
