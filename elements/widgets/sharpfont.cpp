#include "elements/widgets/sharpfont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QList>
#include <QScreen>

namespace velmo {

QFont sharpFont(const QString &family, int pointSize)
{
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
    font.setPointSize(chosen);
    return font;
}

} // namespace velmo
