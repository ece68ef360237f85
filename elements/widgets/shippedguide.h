// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velmo {

/// Where the user guide installed with the program belongs, in the run's language, as a clean
/// absolute path that is not resolved through links. Found from the program's own folder, in an
/// installed tree and in the build tree alike. Needs the application object.
QString shippedGuidePath();

} // namespace velmo
