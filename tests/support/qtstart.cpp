// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/qttestapplication.h"

// Linked into a test program that needs no application object of its own.
namespace {

[[maybe_unused]] const bool kQtStarted = velmo::startQtForTests();

} // namespace
