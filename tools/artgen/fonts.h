// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QFont;

// The skin is drawn only with fonts loaded from files, never with whatever the system offers,
// so the same fonts give the same pictures on every machine.
namespace artgen {

/// Loads the skin's font files from the first folder of the list that holds each one.
/// Returns the names of the files that were not found.
QStringList loadFonts(const QStringList &folders);

/// The folders where the packages fonts-dejavu-core and fonts-wine put the files.
QStringList defaultFontFolders();

/// Bold sans serif for key glyphs and headings (DejaVu Sans Bold).
QFont boldFont(qreal pixelSize);
/// Plain sans serif for headings in lighter weight (DejaVu Sans).
QFont plainFont(qreal pixelSize);
/// The dialog face for labels and notices (Tahoma).
QFont labelFont(qreal pixelSize, bool bold = false);
/// The controls' face, for previews only (MS Sans Serif).
QFont controlFont(qreal pixelSize);

} // namespace artgen
