// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace velmo {

/// Opens the regular file at the absolute `path` for reading, folder by folder from the root,
/// refusing a symbolic link anywhere on the way (the file itself included), so that what is opened
/// is the file at that very place and not whatever a link points to. Returns the descriptor, which
/// the caller closes, or -1.
int openRegularFileWithoutLinks(const QString &path);

} // namespace velmo
