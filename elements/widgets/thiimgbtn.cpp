#include "elements/widgets/thiimgbtn.h"

#include "elements/widgets/tooltipcontroller.h"

#include <QPainter>

namespace velmo {

THIImgBtn::THIImgBtn(QWidget *parent, const QRect &geometry, const QPixmap &normal,
                     const QPixmap &hover, const QString &hint)
    : QAbstractButton(parent)
    , m_normal(normal)
    , m_hover(hover)
{
    setUp(geometry, hint);
}

THIImgBtn::THIImgBtn(QWidget *parent, const QRect &geometry, const QString &normalPath,
                     const QString &hoverPath, const QString &hint)
    : QAbstractButton(parent)
    , m_normal(normalPath)
    , m_hover(hoverPath)
{
    setUp(geometry, hint);
}

void THIImgBtn::setUp(const QRect &geometry, const QString &hint)
{
    setGeometry(geometry);
    setFocusPolicy(Qt::StrongFocus);
    ToolTipController::attach(this, hint);
    connect(this, &QAbstractButton::clicked, this, [this] { clicked.fire(TData()); });
}

void THIImgBtn::paintEvent(QPaintEvent *)
{
    // The picture is the whole face: no frame and no focus rectangle over it.
    QPainter painter(this);
    painter.drawPixmap(0, 0, (showsHoverPicture() ? m_hover : m_normal).pixmap());
}

void THIImgBtn::enterEvent(QEnterEvent *event)
{
    m_pointerOver = true;
    update();
    QAbstractButton::enterEvent(event);
}

void THIImgBtn::leaveEvent(QEvent *event)
{
    m_pointerOver = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace velmo
