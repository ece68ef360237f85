// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/thiimage.h"

#include <QPainter>

namespace velmo {

THIImage::THIImage(QWidget *parent, const QRect &geometry, const LazyPixmap &picture)
    : QWidget(parent)
    , m_picture(picture)
    , m_colour(palette().color(QPalette::Button))
{
    setGeometry(geometry);
    // Qt no longer erases the background first, so paintEvent itself has to cover every pixel the
    // picture leaves free.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void THIImage::setColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

void THIImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPixmap &picture = m_picture.get();
    // Sizes in logical pixels: a picture drawn at twice the size covers the same place.
    const QSize pictureSize = picture.deviceIndependentSize().toSize();
    // A 200 x 100 picture in a 100 x 100 element becomes 100 x 50 and lands at y = 25, with 25
    // rows of margin above and below.
    const QSize size = pictureSize.scaled(this->size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    // The fill is skipped only when the picture covers the element exactly; a null picture leaves
    // just the colour.
    if (picture.isNull() || target != rect())
        painter.fillRect(rect(), m_colour);
    if (picture.isNull())
        return;
    if (size != pictureSize)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, picture);
}

} // namespace velmo
