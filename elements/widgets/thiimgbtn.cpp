// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/thiimgbtn.h"

#include "elements/widgets/opaquepixmap.h"
#include "elements/widgets/tooltipcontroller.h"

#include <QPainter>

namespace velmo {

namespace {

// Skin pictures are shown without their alpha channel.
QPixmap opaque(const QPixmap &picture)
{
    return opaquePixmap(picture);
}

} // namespace

THIImgBtn::THIImgBtn(QWidget *parent, const QRect &geometry, const LazyPixmap &normal,
                     const LazyPixmap &hover, const QString &hint)
    : QAbstractButton(parent)
    , m_normal(normal.transformed(opaque))
    , m_hover(hover.transformed(opaque))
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
    painter.drawPixmap(0, 0, shownPicture());
}

const QPixmap &THIImgBtn::shownPicture() const
{
    return (showsHoverPicture() ? m_hover : m_normal).get();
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
