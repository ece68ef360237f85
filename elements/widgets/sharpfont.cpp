// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/sharpfont.h"

#include "elements/widgets/fontsetup.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QList>
#include <QStringList>

namespace velmo {

namespace {

// A bitmap size this much smaller than asked for no longer reads as the size asked for.
constexpr int kSmallestFairPercent = 85;

} // namespace

QFont sharpFont(const QString &family, int pointSize)
{
    // Which faces are drawn bitmaps depends on the calculator's own fonts being in.
    ensureCalculatorFonts();
    QFont font(family, pointSize);
    const QString face = QFontInfo(font).family();
    if (QFontDatabase::isScalable(face))
        return font;
    const QList<int> sizes = QFontDatabase::pointSizes(face);
    if (sizes.isEmpty())
        return font;
    int chosen = sizes.front();
    for (int size : sizes) {
        if (size <= pointSize && size > chosen)
            chosen = size;
    }
    if (chosen * 100 < pointSize * kSmallestFairPercent) {
        // Scaling bitmaps blurs them: a scalable substitute drawn at the size asked looks right.
        for (const QString &substitute : QFont::substitutes(family)) {
            if (QFontDatabase::hasFamily(substitute) && QFontDatabase::isScalable(substitute))
                return QFont(substitute, pointSize);
        }
    }
    font.setPointSize(chosen);
    return font;
}

} // namespace velmo
