// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/artwork.h"

#include "tools/artgen/dialoglayout.h"
#include "tools/artgen/keypad.h"
#include "tools/artgen/legendtext.h"
#include "tools/artgen/mainwindow.h"
#include "tools/artgen/titlebar.h"

namespace artgen {

PictureSet paintAllPictures()
{
    PictureSet pictures;
    // The main window's buttons are cut from its background, so it comes first.
    QImage background = paintMainBackground();
    paintFloatSlot(background);
    pictures[0] = background;
    paintTitleBar(background, pictures);
    paintKeypad(background, pictures);
    paintDialogs(pictures);
    return pictures;
}

QByteArray legendResource()
{
    return encodeLegend(legendLines());
}

} // namespace artgen
