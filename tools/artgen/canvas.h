// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

class QFont;
class QPainter;
class QPainterPath;
class QString;

// Drawing routines shared by every picture family, so keys, buttons and backgrounds share one
// light: top-left, soft gloss on the upper half, a 1-pixel highlight just inside the outline.
namespace artgen {

/// Fill and outline colours of one raised face (a key, a button, a strip).
struct Tone
{
    QColor top;    ///< fill at the top edge
    QColor bottom; ///< fill at the bottom edge
    QColor border; ///< 1-pixel outline
};

/// A colour moved towards white by percent (0 keeps it, 100 gives white).
QColor lightened(const QColor &colour, int percent);
/// A tone made brighter without losing its colour: the look of a face under the pointer.
Tone brightened(const Tone &tone);
/// The same colour with another alpha (0 to 255).
QColor withAlpha(QColor colour, int alpha);

/// Device pixels per logical pixel of the pictures drawn from now on: 1 for the ordinary set,
/// 2 for the set of high-density screens. Every drawing routine works in logical pixels; the
/// pictures carry the factor as their device pixel ratio, so painters scale by themselves.
void setPictureScale(int factor);
/// The factor set last (1 until set).
int pictureScale();

/// An opaque 32-bit picture of size logical pixels, filled black until painted.
QImage newPicture(QSize size);
/// The whole of a picture in logical pixels.
QRectF logicalRect(const QImage &picture);
/// A painter with antialiasing for shapes and text.
void prepare(QPainter &painter);

/// A vertical gradient over a rectangle.
void fillVertical(QPainter &painter, const QRectF &rect, const QColor &top, const QColor &bottom);

/// A raised glass face inside rect: gradient body, gloss, inner highlight, outline.
void paintFace(QPainter &painter, const QRectF &rect, qreal radius, const Tone &tone);
/// The extra light of a face under the pointer: a brighter rim and a glow rising from the
/// bottom of lit (the whole face when lit is null).
void paintHoverGlow(QPainter &painter, const QRectF &rect, qreal radius, const QColor &glow,
                    const QRectF &lit = {});
/// A recess around a control that the window draws over the background.
void paintWell(QPainter &painter, const QRectF &rect, qreal radius);

/// Text centred in rect (or aligned by flags) with a 1-pixel shadow below it.
void paintText(QPainter &painter, const QRectF &rect, int flags, const QFont &font,
               const QColor &colour, const QString &text);
/// Text with a soft halo of radius pixels around its letters.
void paintGlowText(QPainter &painter, const QRectF &rect, int flags, const QFont &font,
                   const QColor &colour, const QColor &glow, int radius, const QString &text);
/// A light curve: a wide faint halo under a thin bright core.
void paintLightCurve(QPainter &painter, const QPainterPath &curve, const QColor &colour,
                     qreal width);

} // namespace artgen
