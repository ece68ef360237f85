// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/artgen/dialoglayout.h"

// One function per dialog background; each paints its labels just above the fields of its
// layout, so moving a field in the layout moves its label too.
namespace artgen {

/// BITMAP3: light green with white swirls; «Число:» and «Степень:» above the two fields.
QImage paintPowerBackground(const DialogLayout &layout);
/// BITMAP8: dark blue-grey with a light burst; «Число» in white, centred at the top.
QImage paintRootBackground(const DialogLayout &layout);
/// BITMAP13: pale blue-grey with white swirls; «Число:» at the left, above the argument field.
QImage paintExtraBackground(const DialogLayout &layout);
/// BITMAP84: blue with white light streaks, no label.
QImage paintBitOperationsBackground(const DialogLayout &layout);
/// BITMAP91: blue with light curves and a circle; four glowing labels above the fields.
QImage paintConversionBackground(const DialogLayout &layout);
/// BITMAP18: dark grey with coloured light curves, the product name and a notice.
QImage paintAboutBackground(const DialogLayout &layout);
/// BITMAP21: blue with a fine white mesh, no text.
QImage paintLegendBackground(const DialogLayout &layout);

} // namespace artgen
