// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/icon.h"

#include "tools/artgen/canvas.h"
#include "tools/artgen/skin.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <algorithm>

namespace artgen {

namespace {

// The icon is designed on a 32-unit grid and scaled; at 16 pixels the key grid thins out.
struct IconGrid
{
    // Both counts must be at least 1, as paintKeys divides by them.
    int columns;
    int rows;
};

IconGrid gridFor(int size)
{
    // Sizes up to 16 get four large keys; 17 and above get nine.
    if (size <= 16)
        return {2, 2};
    return {3, 3};
}

void paintBody(QPainter &painter, qreal hairline)
{
    const QRectF body(2, 1, 28, 30);
    QPainterPath shape;
    shape.addRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    QLinearGradient fill(body.topLeft(), body.bottomRight());
    fill.setColorAt(0, QColor(46, 118, 184));
    fill.setColorAt(1, QColor(10, 40, 76));
    painter.fillPath(shape, fill);
    painter.setPen(QPen(QColor(4, 18, 36), hairline));
    painter.drawPath(shape);
    // The white sheen fades to nothing at half height. Below that the gradient keeps its last,
    // fully transparent colour, so filling the whole shape leaves the lower half unchanged.
    QLinearGradient gloss(body.topLeft(), QPointF(body.left(), body.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, 60));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillPath(shape, gloss);
    painter.setPen(QPen(QColor(255, 255, 255, 70), hairline));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(body.adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
}

void paintDisplay(QPainter &painter, qreal hairline)
{
    const QRectF display(6, 5, 20, 7);
    QLinearGradient fill(display.topLeft(), display.bottomLeft());
    fill.setColorAt(0, QColor(226, 248, 255));
    fill.setColorAt(1, QColor(140, 210, 236));
    painter.setPen(QPen(QColor(6, 30, 56), hairline));
    painter.setBrush(fill);
    painter.drawRoundedRect(display, 1.5, 1.5);
}

void paintKeys(QPainter &painter, IconGrid grid)
{
    const QRectF area(6, 14.5, 20, 13);
    // Fewer keys get a wider gap. Three columns give (20 - 2 × 1.6) / 3 = 5.6 units per key, and
    // two give (20 - 2.5) / 2 = 8.75, which is about 4.4 pixels at size 16.
    const qreal gap = grid.columns == 2 ? 2.5 : 1.6;
    const qreal width = (area.width() - gap * (grid.columns - 1)) / grid.columns;
    const qreal height = (area.height() - gap * (grid.rows - 1)) / grid.rows;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            // The last key, at the bottom right, takes the tone of the equals key, whatever the
            // grid size.
            const bool equals = row == grid.rows - 1 && column == grid.columns - 1;
            const Tone tone = equals ? skin::kEqualsKey : skin::kDigitKey;
            const QRectF key(area.left() + column * (width + gap),
                             area.top() + row * (height + gap), width, height);
            QLinearGradient fill(key.topLeft(), key.bottomLeft());
            fill.setColorAt(0, lightened(tone.top, 25));
            fill.setColorAt(1, tone.bottom);
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawRoundedRect(key, 1, 1);
        }
    }
}

// Draws the icon for a size × size pixel target onto painter, whose units are that target's
// pixels.
void paintIconOn(QPainter &painter, int size)
{
    prepare(painter);
    // From here on one unit is a 32nd of the icon, so the body, display and keys use the same
    // coordinates at every size.
    painter.scale(size / 32.0, size / 32.0);
    // Outlines stay one device pixel wide at small sizes and grow gently at large ones.
    const qreal hairline = std::max(32.0 / size, 0.35);
    // Pen widths are scaled too: at size 16 the hairline is 2 units, or 1 pixel. At 256 the floor
    // of 0.35 applies and gives 2.8 pixels. The body must come first, as the display and keys lie
    // on top of it.
    paintBody(painter, hairline);
    paintDisplay(painter, hairline);
    paintKeys(painter, gridFor(size));
}

} // namespace

QImage paintIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; clearing it also gives the transparent corners outside
    // the rounded body.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintIconOn(painter, size);
    return image;
}

QByteArray paintScalableIcon()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(kScalableIconSize, kScalableIconSize));
    // The view box equals the size, so one painter unit is one SVG pixel, as paintIconOn expects.
    generator.setViewBox(QRect(0, 0, kScalableIconSize, kScalableIconSize));
    generator.setTitle(QStringLiteral("Velmo калькулятор+"));
    {
        // The generator completes the document when painting ends, so the painter has to be
        // destroyed before bytes is returned.
        QPainter painter(&generator);
        paintIconOn(painter, kScalableIconSize);
    }
    return bytes;
}

} // namespace artgen
