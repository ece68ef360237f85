#include "elements/widgets/thiimage.h"

#include <QPainter>

namespace velmo {

THIImage::THIImage(QWidget *parent, const QRect &geometry, const QPixmap &picture)
    : QWidget(parent)
    , m_picture(picture)
    , m_colour(palette().color(QPalette::Button))
{
    setGeometry(geometry);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

THIImage::THIImage(QWidget *parent, const QRect &geometry, const QString &picturePath)
    : QWidget(parent)
    , m_picture(picturePath)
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
    const QPixmap &picture = m_picture.pixmap();
    const QSize size = picture.size().scaled(this->size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    if (picture.isNull() || target != rect())
        painter.fillRect(rect(), m_colour);
    if (picture.isNull())
        return;
    if (size != picture.size())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, picture);
}

} // namespace velmo
