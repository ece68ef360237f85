// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/decor.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {

// Angle and radius both grow linearly with t. From 10 to 30 over 2 turns takes 240 steps, and step
// 120 lies one full turn on at radius 20. Subtracting the sine makes positive turns run
// counter-clockwise on screen, where y points down.
QPainterPath spiral(QPointF centre, qreal from, qreal to, qreal turns, qreal startDegrees)
{
    // Fine sampling keeps the arm smooth at every radius used by the skin.
    const int steps = std::max(24, int(turns * 120));
    QPainterPath path;
    // The inclusive bound makes the last point land at radius to.
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        const qreal angle = (startDegrees + t * turns * 360) * std::numbers::pi / 180;
        const qreal radius = from + (to - from) * t;
        const QPointF point(centre.x() + radius * std::cos(angle),
                            centre.y() - radius * std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}

// Each ray is a triangle from the centre, faded out by one shared radial gradient. With 8 rays the
// step is 45 degrees, and widths alternate between 20.25 and 9.9. An odd count puts two wide rays
// next to each other where the circle closes.
void paintBurst(QPainter &painter, QPointF centre, qreal radius, int rays, const QColor &colour)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    QRadialGradient fade(centre, radius);
    fade.setColorAt(0, colour);
    fade.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    painter.setBrush(fade);
    const qreal step = 360.0 / rays;
    for (int i = 0; i < rays; ++i) {
        // Alternate wide and narrow rays so the burst does not look like a wheel.
        const qreal width = (i % 2 == 0 ? 0.45 : 0.22) * step;
        const qreal start = i * step * std::numbers::pi / 180;
        const qreal end = (i * step + width) * std::numbers::pi / 180;
        QPainterPath ray;
        ray.moveTo(centre);
        ray.lineTo(centre + QPointF(radius * std::cos(start), -radius * std::sin(start)));
        ray.lineTo(centre + QPointF(radius * std::cos(end), -radius * std::sin(end)));
        ray.closeSubpath();
        painter.drawPath(ray);
    }
    painter.restore();
}

void paintSpot(QPainter &painter, QPointF centre, qreal radius, const QColor &colour)
{
    QRadialGradient light(centre, radius);
    light.setColorAt(0, colour);
    light.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    // The disc ends where the gradient reaches zero alpha, so no edge shows.
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

// step must be positive, or the loop never ends. The clip replaces the caller's until restore().
void paintMesh(QPainter &painter, const QRectF &rect, int step, const QColor &colour)
{
    painter.save();
    painter.setClipRect(rect);
    painter.setPen(QPen(colour, 1));
    const qreal span = rect.width() + rect.height();
    // Lines run at 45 degrees, shifting sideways by the rect's height, so starting at -height
    // covers the left corners. For 100 x 40 the offsets run from -40 to below 140; those from 100
    // on fall outside the clip.
    for (qreal offset = -rect.height(); offset < span; offset += step) {
        painter.drawLine(QPointF(rect.left() + offset, rect.top()),
                         QPointF(rect.left() + offset + rect.height(), rect.bottom()));
        painter.drawLine(QPointF(rect.left() + offset, rect.bottom()),
                         QPointF(rect.left() + offset + rect.height(), rect.top()));
    }
    painter.restore();
}

} // namespace artgen
