// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/glyphs.h"

#include "tools/artgen/fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace artgen {

namespace {

// Strokes of every line glyph share one weight, close to the stems of the bold digits.
constexpr qreal kStroke = 2.2;

// Round caps extend a line by half the pen width at each end, so glyphs come out slightly longer
// than their coordinates.
QPen glyphPen(const QColor &colour, qreal width = kStroke)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Draws with a soft shadow one pixel below, like the text glyphs.
template<typename Draw> void withShadow(QPainter &painter, const QColor &colour, Draw draw)
{
    // draw runs twice, first in translucent black and then in the real colour on top. It must use
    // the colour it is passed, or the shadow would come out in the glyph's colour. Each pass has
    // its own save and restore, so pens, brushes and transforms set inside draw reach neither the
    // other pass nor the caller.
    painter.save();
    painter.translate(0, 1);
    draw(QColor(0, 0, 0, 90));
    painter.restore();
    painter.save();
    draw(colour);
    painter.restore();
}

} // namespace

void paintPowerGlyph(QPainter &painter, const QRectF &rect, const QColor &colour)
{
    const QFont base = boldFont(17);
    const QFont raised = boldFont(11);
    // The advances of both letters centre them as a pair: widths of 11 and 7 make 18, so the x
    // starts 9 pixels left of the centre.
    const qreal baseWidth = QFontMetricsF(base).horizontalAdvance(QLatin1Char('x'));
    const qreal raisedWidth = QFontMetricsF(raised).horizontalAdvance(QLatin1Char('y'));
    const qreal left = rect.center().x() - (baseWidth + raisedWidth) / 2;
    // drawText at a point takes the baseline, not the top. The x stands 7 pixels below the centre
    // and the y, raised by 9, 2 pixels above it.
    const qreal baseline = rect.center().y() + 7;
    withShadow(painter, colour, [&](const QColor &ink) {
        painter.setPen(ink);
        painter.setFont(base);
        painter.drawText(QPointF(left, baseline), QStringLiteral("x"));
        painter.setFont(raised);
        painter.drawText(QPointF(left + baseWidth + 0.5, baseline - 9), QStringLiteral("y"));
    });
}

void paintRootGlyph(QPainter &painter, const QRectF &rect, const QColor &colour)
{
    const QFont letter = boldFont(15);
    const qreal letterWidth = QFontMetricsF(letter).horizontalAdvance(QLatin1Char('x'));
    // The sign takes 13 pixels before the letter, and its bar runs 2 past it. A letter 10 wide
    // gives 25 in all, from 12.5 left of the centre to 12.5 right.
    const qreal width = 13 + letterWidth + 2;
    const qreal left = rect.center().x() - width / 2;
    const qreal top = rect.center().y() - 8;
    const qreal bottom = rect.center().y() + 8;
    QPainterPath radical;
    // One open line: a short tick, down to the foot, up to the top, then the bar. It is stroked
    // without a brush, since a fill would close the shape.
    radical.moveTo(left, bottom - 6);
    radical.lineTo(left + 3, bottom - 7.5);
    radical.lineTo(left + 7, bottom);
    radical.lineTo(left + 12, top);
    radical.lineTo(left + width, top);
    withShadow(painter, colour, [&](const QColor &ink) {
        painter.setPen(glyphPen(ink, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(radical);
        painter.setPen(ink);
        painter.setFont(letter);
        painter.drawText(QPointF(left + 13, bottom - 1), QStringLiteral("x"));
    });
}

void paintBackspaceGlyph(QPainter &painter, const QRectF &rect, const QColor &colour)
{
    const QPointF c = rect.center();
    QPainterPath cap;
    // Starts at the tip, 10 pixels left of the centre, and runs clockwise round the cap; closing
    // the path joins the lower corner back to the tip.
    cap.moveTo(c.x() - 10, c.y());
    cap.lineTo(c.x() - 4, c.y() - 6.5);
    cap.lineTo(c.x() + 9, c.y() - 6.5);
    cap.lineTo(c.x() + 9, c.y() + 6.5);
    cap.lineTo(c.x() - 4, c.y() + 6.5);
    cap.closeSubpath();
    withShadow(painter, colour, [&](const QColor &ink) {
        painter.setPen(glyphPen(ink, 1.8));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(cap);
        // The cross is centred at x + 2.5, the middle of the straight part of the cap, which runs
        // from -4 to 9, rather than in the middle of the whole shape.
        painter.drawLine(QPointF(c.x() - 0.5, c.y() - 3), QPointF(c.x() + 5.5, c.y() + 3));
        painter.drawLine(QPointF(c.x() - 0.5, c.y() + 3), QPointF(c.x() + 5.5, c.y() - 3));
    });
}

void paintPointGlyph(QPainter &painter, const QRectF &rect, const QColor &colour)
{
    // Moved 2 pixels below the centre, since a decimal point is expected low in its key.
    const QPointF c = rect.center() + QPointF(0, 2);
    withShadow(painter, colour, [&](const QColor &ink) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawEllipse(c, 3.2, 3.2);
    });
}

void paintMinimizeGlyph(QPainter &painter, const QRectF &rect, const QColor &colour)
{
    const QPointF c = rect.center();
    withShadow(painter, colour, [&](const QColor &ink) {
        painter.setPen(glyphPen(ink));
        // The bar is 10 pixels long between its end points, and the round caps add 1.1 at each
        // end.
        painter.drawLine(QPointF(c.x() - 5, c.y() + 4), QPointF(c.x() + 5, c.y() + 4));
    });
}

void paintCloseGlyph(QPainter &painter, const QRectF &rect, const QColor &colour)
{
    const QPointF c = rect.center();
    withShadow(painter, colour, [&](const QColor &ink) {
        painter.setPen(glyphPen(ink));
        painter.drawLine(c + QPointF(-4.5, -4.5), c + QPointF(4.5, 4.5));
        painter.drawLine(c + QPointF(-4.5, 4.5), c + QPointF(4.5, -4.5));
    });
}

void paintPinGlyph(QPainter &painter, const QRectF &rect, const QColor &colour, bool pinned)
{
    // Drawn upright around the origin, then leant over when the pin is loose.
    QPainterPath head;
    head.addRoundedRect(QRectF(-4, -9, 8, 3), 1, 1);
    QPainterPath body;
    body.moveTo(-2.5, -6);
    body.lineTo(2.5, -6);
    body.lineTo(3.5, -1);
    body.lineTo(-3.5, -1);
    body.closeSubpath();
    QPainterPath collar;
    collar.addRoundedRect(QRectF(-6, -1.5, 12, 2.5), 1, 1);
    withShadow(painter, colour, [&](const QColor &ink) {
        // The move comes before the turn, so the pin leans about its own origin and not about the
        // picture's corner. The shadow's offset was applied earlier still, so the shadow falls
        // straight down even when the pin leans.
        painter.translate(rect.center() + QPointF(0, pinned ? 2 : 1));
        if (!pinned)
            painter.rotate(40);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        // The parts are filled one by one because body and collar overlap between y = -1.5 and -1;
        // in a single path the default odd-even fill would leave a gap there.
        painter.drawPath(head);
        painter.drawPath(body);
        painter.drawPath(collar);
        painter.setPen(glyphPen(ink, 1.4));
        // The needle starts at the collar's lower edge and is one pixel longer when the pin is
        // loose.
        painter.drawLine(QPointF(0, 1), QPointF(0, pinned ? 7 : 8));
    });
}

void paintDownArrowGlyph(QPainter &painter, const QRectF &rect, const QColor &colour)
{
    const QPointF c = rect.center();
    // This glyph has no shadow pass, so it saves and restores the painter itself.
    painter.save();
    painter.setPen(glyphPen(colour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(
        QPolygonF({c + QPointF(-5, -2.5), c + QPointF(0, 2.5), c + QPointF(5, -2.5)}));
    painter.restore();
}

void paintDoubleArrowGlyph(QPainter &painter, const QRectF &rect, const QColor &colour)
{
    const QPointF c = rect.center();
    withShadow(painter, colour, [&](const QColor &ink) {
        painter.setPen(glyphPen(ink, 2));
        painter.setBrush(Qt::NoBrush);
        // Each offset places one chevron: -4 gives a span from -6.5 to -2, and 3 gives 0.5 to 5,
        // leaving a gap of 2.5 between them before the pen width.
        for (qreal dx : {-4.0, 3.0})
            painter.drawPolyline(QPolygonF(
                {c + QPointF(dx - 2.5, -4.5), c + QPointF(dx + 2, 0), c + QPointF(dx - 2.5, 4.5)}));
    });
}

} // namespace artgen
