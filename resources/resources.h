// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resources/artworkfiles.h"
#include "resources/uilanguage.h"

#include <QStringList>

class QByteArray;
class QIcon;
class QImage;

// The skin pictures BITMAP0..BITMAP97 (each also drawn at twice the size, BITMAPn@2x), the
// program icon ICON0 and the legend text STR1, all compiled into the program. Linking
// velmo::resources registers them; no init call is needed.
namespace velmo {

/// Resource path of the skin pictures drawn for `scale` device pixels per pixel (1 or 2),
/// ":/bitmaps/pictures.pack" or ":/bitmaps/pictures@2x.pack": BITMAP0, BITMAP1... as a pack of
/// storedpicture.h.
QString bitmapPackPath(int scale = 1);

/// Resource path of the pictures with words drawn in `language` (not Russian, the language they
/// are written in) for `scale`, e.g. ":/bitmaps/pictures.en.pack": a pack like the one above that
/// holds only the pictures that differ in that language.
QString translatedBitmapPackPath(int scale, UiLanguage language);

/// The scale of the pictures that suit a screen of `devicePixelRatio`: 2 above 1, else 1.
int bitmapScale(qreal devicePixelRatio);

/// The picture BITMAPn for a screen of `devicePixelRatio`, in the run's language (uiLanguage()).
/// Above 1 it is the drawing at twice the size, marked with a device pixel ratio of 2, so its
/// logical size is always that of the ordinary drawing. A null image if the picture cannot be read.
QImage bitmap(int number, qreal devicePixelRatio = 1.0);

/// Resource path of the program icon drawn for one size: 16, 32, 48 or 256 pixels, in the stored
/// form of storedpicture.h.
QString iconPath(int size = kLargestIconSize);

/// The program icon drawn for one size: 16, 32, 48 or 256 pixels.
QImage iconPicture(int size = 256);

/// The program icon with every size it was drawn for, for the windows and the taskbar.
QIcon programIcon();

/// Resource path of the legend text STR1 in the run's language: Windows-1251 lines joined by
/// CR LF, then one zero byte.
QString legendPath();

/// Text of Windows-1251 bytes; every byte has a character, so nothing is lost.
QString fromWindows1251(const QByteArray &bytes);

/// The lines of a legend text in its stored form; a zero byte ends the text.
QStringList decodeLegend(const QByteArray &bytes);

/// The legend lines stored in STR1, in order.
QStringList legendLines();

} // namespace velmo
