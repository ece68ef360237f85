// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/artgen/picture.h"

#include <QString>

namespace artgen {

/// Writes pictures of the windows as a user would see them: every button at its place over
/// its background, sample text in the controls, normal and under the pointer. Each file is
/// written at its real size and twice as large. Returns false if a file could not be written.
bool writePreviews(const PictureSet &pictures, const QString &folder);

} // namespace artgen
