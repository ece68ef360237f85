// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>

class QPainter;

// Ornaments of the dialog backgrounds: swirls, light bursts, streaks and meshes.
namespace artgen {

/// A spiral arm from radius `from` to radius `to` around centre, turning `turns` times
/// counter-clockwise from startDegrees.
QPainterPath spiral(QPointF centre, qreal from, qreal to, qreal turns, qreal startDegrees);

/// Rays of light from a centre, fading out towards radius.
void paintBurst(QPainter &painter, QPointF centre, qreal radius, int rays, const QColor &colour);

/// A soft round light, brightest in its middle.
void paintSpot(QPainter &painter, QPointF centre, qreal radius, const QColor &colour);

/// Two sets of fine diagonal lines crossing each other, step pixels apart.
void paintMesh(QPainter &painter, const QRectF &rect, int step, const QColor &colour);

} // namespace artgen
