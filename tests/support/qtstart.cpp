// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/qttestapplication.h"
#include "tests/support/testapplication.h"

// Linked into every Qt test program that makes no application object of its own. The tests'
// application object can watch the presses that reach a window; it is a plain QApplication for
// every other test.
namespace {

[[maybe_unused]] const bool kQtStarted = velmo::startQtForTests<velmo::TestApplication>();

} // namespace
