// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velmo {

/// The user guide installed with the program: its real path when it is there, else the path
/// where it belongs. Found from the program's own folder, in an installed tree and in the build
/// tree alike. Needs the application object.
QString shippedGuidePath();

} // namespace velmo
