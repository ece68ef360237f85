// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/artgen/picture.h"

#include <QSize>

#include <vector>

namespace artgen {

enum class ButtonLook {
    Green,   ///< OK and Cancel of the power dialog
    Blue,    ///< OK and Cancel of the root, extra functions and bit operations dialogs
    Orange,  ///< the about dialog's web page button
    Convert, ///< the base conversion dialog's >> button
    System,  ///< the grey buttons that open the number system menus
};

struct DialogButton
{
    int normal; ///< BITMAPn of the normal picture; the hover picture is n + 1
    QRect rect; ///< client coordinates
    ButtonLook look;
    const char *label; ///< UTF-8; empty for glyph-only buttons
};

struct DialogLayout;
using BackgroundPainter = QImage (*)(const DialogLayout &);

/// One dialog as its pictures see it: where its controls sit, so that labels land just above
/// their fields and button pictures match the background under them.
struct DialogLayout
{
    const char *name;          ///< a short name, for the preview files
    int background;            ///< BITMAPn of the background picture
    QSize picture;             ///< its size
    QSize client;              ///< the window's client area; a larger picture is cut there
    std::vector<QRect> fields; ///< edit fields and lists in creation order, client coordinates
    std::vector<DialogButton> buttons;
    BackgroundPainter paint;
};

/// The seven dialogs.
const std::vector<DialogLayout> &dialogLayouts();

/// The rectangle for a label that sits just above a field, its text on the bottom line.
QRectF labelAbove(const QRect &field, int height = 15);

/// Draws every dialog's background and buttons.
void paintDialogs(PictureSet &pictures);

} // namespace artgen
