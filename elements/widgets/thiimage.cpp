#include "elements/widgets/thiimage.h"

#include "elements/widgets/opaquepixmap.h"

#include <QPainter>

namespace velmo {

THIImage::THIImage(QWidget *parent, const QRect &geometry, const QPixmap &picture)
    : QWidget(parent)
    , m_picture(opaquePixmap(picture))
    , m_colour(palette().color(QPalette::Button))
{
    setGeometry(geometry);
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
    const QSize size = m_picture.size().scaled(this->size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    if (m_picture.isNull() || target != rect())
        painter.fillRect(rect(), m_colour);
    if (m_picture.isNull())
        return;
    if (size != m_picture.size())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, m_picture);
}

} // namespace velmo
