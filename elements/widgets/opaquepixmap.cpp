// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/opaquepixmap.h"

#include <QImage>
#include <QPixmap>

namespace velmo {

QPixmap opaquePixmap(const QPixmap &picture)
{
    return picture.hasAlphaChannel() ? opaquePixmap(picture.toImage()) : picture;
}

QPixmap opaquePixmap(const QImage &picture)
{
    // The skin's pictures are stored without alpha: they become pixmaps as they are, sharing
    // their pixels, where two conversions of a whole window's picture would cost start-up time.
    if (!picture.hasAlphaChannel())
        return QPixmap::fromImage(picture);
    // Un-premultiplied first, so that dropping alpha keeps the stored colours.
    const QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
    return QPixmap::fromImage(straight.convertToFormat(QImage::Format_RGB32));
}

} // namespace velmo
