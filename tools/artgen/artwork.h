// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/artgen/picture.h"

#include <QByteArray>

namespace artgen {

/// Every skin picture, BITMAP0 to BITMAP97.
PictureSet paintAllPictures();

/// The legend text STR1 in its stored form.
QByteArray legendResource();

} // namespace artgen
