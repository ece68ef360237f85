// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmo {

/// True when the command line asks for the information box instead of the calculator: the first
/// argument is exactly "/ih". Nothing else on the command line is read.
bool asksForInfoBox(int argc, const char *const *argv);

/// Shows the information box, with no owner window, and returns when it is closed.
void showInfoBox();

} // namespace velmo
