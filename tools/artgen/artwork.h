// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/artgen/picture.h"

#include <QByteArray>

namespace artgen {

/// Every skin picture, BITMAP0 to BITMAP97.
PictureSet paintAllPictures();

/// The icon sizes drawn for ICON0: the window uses some, the desktop theme all of them.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

/// The legend text STR1 in its stored form.
QByteArray legendResource();

} // namespace artgen
