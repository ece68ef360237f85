// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velmo {

/// Copies what can be read from the open descriptor `file` to a new file that only the user can
/// read, in the user's runtime folder, named after `templateName` (with "XXXXXX" in it). The copy
/// made by the previous call is removed first, so copies do not pile up. Returns the copy's path,
/// or an empty string when anything fails (then no copy is left behind).
QString copyToPrivateFile(int file, const QString &templateName);

} // namespace velmo
