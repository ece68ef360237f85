// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/canvas.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <vector>

namespace artgen {

namespace {

// State shared by the whole program. Only newPicture sizes images by it, so set it before creating
// pictures; existing ones keep the ratio they were made with.
int s_pictureScale = 1;

// One pass of a box blur over a row or a column of alpha values.
void boxBlurLine(std::vector<int> &values, int offset, int count, int stride, int radius)
{
    // The line is blurred in place, yet the running sum still has to subtract original values that
    // have already been overwritten, hence the copy. count must be at least 1.
    std::vector<int> source(count);
    for (int i = 0; i < count; ++i)
        source[i] = values[offset + i * stride];
    const int window = 2 * radius + 1;
    int sum = 0;
    // Positions beyond either end repeat the edge value, so the window always holds 2 * radius + 1
    // samples.
    for (int i = -radius; i <= radius; ++i)
        sum += source[std::clamp(i, 0, count - 1)];
    for (int i = 0; i < count; ++i) {
        // An average, rounded down, cannot exceed the largest input, so alpha stays within 0 to
        // 255.
        values[offset + i * stride] = sum / window;
        // Slides the window by one sample instead of summing it again. With radius 1, the values 0
        // 0 90 0 0 become 0 30 30 30 0.
        sum += source[std::min(i + radius + 1, count - 1)] - source[std::max(i - radius, 0)];
    }
}

// Three box passes approximate a Gaussian; integer arithmetic keeps the output reproducible.
void blurAlpha(std::vector<int> &alpha, int width, int height, int radius)
{
    for (int pass = 0; pass < 3; ++pass) {
        // A box blur separates into rows and columns: a row starts at y * width with stride 1, a
        // column at x with stride width.
        for (int y = 0; y < height; ++y)
            boxBlurLine(alpha, y * width, width, 1, radius);
        for (int x = 0; x < width; ++x)
            boxBlurLine(alpha, x, height, width, radius);
    }
}

// Paints the halo of whatever draw() puts on a transparent layer the size of the target.
template<typename Draw>
void paintHalo(QPainter &painter, const QColor &colour, int radius, Draw draw)
{
    // The layer matches the target pixel for pixel; the blur works on device pixels, so its
    // radius grows with the picture's scale.
    const qreal scale = painter.device()->devicePixelRatio();
    QImage layer(painter.device()->width(), painter.device()->height(),
                 QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(scale);
    layer.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the layer's pixels are read and rewritten
        // below.
        QPainter layerPainter(&layer);
        prepare(layerPainter);
        // With the same transform and pixel ratio, draw() can use the caller's coordinates and
        // land on the same pixels as in the target.
        layerPainter.setTransform(painter.transform());
        draw(layerPainter);
    }
    const int width = layer.width();
    const int height = layer.height();
    // Only coverage is kept. Whatever colour draw() used is discarded and replaced by the halo
    // colour.
    std::vector<int> alpha(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
        for (int x = 0; x < width; ++x)
            alpha[size_t(y) * size_t(width) + size_t(x)] = qAlpha(line[x]);
    }
    // The box radius is half the requested radius, at least 1, then scaled: radius 6 at scale 2
    // gives 3 * 2 = 6 device pixels, and radius 1 at scale 1 still gives 1.
    blurAlpha(alpha, width, height, std::max(1, radius / 2) * qRound(scale));
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(layer.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The halo colour's own alpha weakens the blurred coverage: 200 with a colour alpha of
            // 128 gives 200 * 128 / 255 = 100.
            const int a =
                std::min(255, alpha[size_t(y) * size_t(width) + size_t(x)] * colour.alpha() / 255);
            // The layer's format stores premultiplied colours, so the pixel must be converted
            // before it is written directly.
            line[x] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), a));
        }
    }
    painter.save();
    // The layer already has the transform applied. Drawing it under the same transform would apply
    // it twice.
    painter.resetTransform();
    painter.drawImage(0, 0, layer);
    painter.restore();
}

} // namespace

QColor lightened(const QColor &colour, int percent)
{
    auto channel = [percent](int c) {
        // Weighted mean of the channel and 255, rounded down: 25 percent on 100 gives (25 * 155 +
        // 100 * 100) / 100 = 138. Alpha is left alone.
        return (percent * (255 - c) + 100 * c) / 100;
    };
    return QColor(channel(colour.red()), channel(colour.green()), channel(colour.blue()),
                  colour.alpha());
}

// The arguments are percentages of the HSV value, 118 meaning 1.18 times. The bottom is raised
// more than the top.
Tone brightened(const Tone &tone)
{
    // Scaling the value keeps the saturation, so white glyphs keep their contrast.
    return {tone.top.lighter(118), tone.bottom.lighter(135), tone.border.lighter(120)};
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

void setPictureScale(int factor)
{
    s_pictureScale = factor;
}

int pictureScale()
{
    return s_pictureScale;
}

QImage newPicture(QSize size)
{
    // A size of 20 x 10 at factor 2 allocates 40 x 20 device pixels, while painters still address
    // 20 x 10. A new QImage holds uninitialised pixels, so the fill below is required.
    QImage image(size * s_pictureScale, QImage::Format_RGB32);
    image.setDevicePixelRatio(s_pictureScale);
    image.fill(Qt::black);
    return image;
}

QRectF logicalRect(const QImage &picture)
{
    return QRectF(QPointF(0, 0), picture.deviceIndependentSize());
}

// Render hints belong to the painter, not the picture, so each new QPainter needs this call.
void prepare(QPainter &painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
}

void fillVertical(QPainter &painter, const QRectF &rect, const QColor &top, const QColor &bottom)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(rect, gradient);
}

// Layers go from back to front: body, gloss, highlight, outline. The outline comes last so that it
// covers the antialiased edge of the fill.
void paintFace(QPainter &painter, const QRectF &rect, qreal radius, const Tone &tone)
{
    painter.save();
    // Half-pixel inset puts the 1-pixel outline exactly on the pixel grid.
    const QRectF body = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(body, radius, radius);

    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, tone.top);
    fill.setColorAt(1, tone.bottom);
    painter.fillPath(shape, fill);

    // Gloss: the upper part of the face catches more light.
    QPainterPath gloss;
    // Inset by one pixel and ending at mid-height: a rect 21 high has a body 20 high and a gloss 9
    // high. The radius shrinks by the same pixel to keep the corners parallel.
    gloss.addRoundedRect(body.adjusted(1, 1, -1, -body.height() * 0.5), radius - 1, radius - 1);
    QLinearGradient glossFill(body.topLeft(), QPointF(body.left(), body.center().y()));
    glossFill.setColorAt(0, QColor(255, 255, 255, 70));
    glossFill.setColorAt(1, QColor(255, 255, 255, 12));
    painter.fillPath(gloss, glossFill);

    // Inner highlight, bright at the top edge and fading out towards the bottom.
    QLinearGradient rim(body.topLeft(), body.bottomLeft());
    rim.setColorAt(0, QColor(255, 255, 255, 120));
    rim.setColorAt(0.5, QColor(255, 255, 255, 25));
    rim.setColorAt(1, QColor(255, 255, 255, 0));
    // The gradient is the pen's brush, so the stroke itself fades down the sides.
    painter.setPen(QPen(QBrush(rim), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(body.adjusted(1, 1, -1, -1), radius - 1, radius - 1);

    painter.setPen(QPen(tone.border, 1));
    painter.drawPath(shape);
    painter.restore();
}

void paintHoverGlow(QPainter &painter, const QRectF &rect, qreal radius, const QColor &glow,
                    const QRectF &lit)
{
    painter.save();
    const QRectF body = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(body, radius, radius);
    // lit only moves and sizes the light; the rim below always follows the whole face.
    const QRectF source = lit.isNull() ? body : lit;
    painter.save();
    // Intersecting keeps any clip the caller has set while holding the light inside the rounded
    // face.
    painter.setClipPath(shape, Qt::IntersectClip);
    // The light is centred on the bottom edge and reaches 0.6 of the longer side: 24 pixels for a
    // 40 x 20 area.
    QRadialGradient light(QPointF(source.center().x(), source.bottom()),
                          std::max(source.width(), source.height()) * 0.6);
    light.setColorAt(0, withAlpha(glow, 60));
    light.setColorAt(1, withAlpha(glow, 0));
    painter.fillPath(shape, light);
    // Drops the clip before the rim is stroked. The outline straddles the edge of the shape, so
    // its outer half would otherwise be cut off.
    painter.restore();
    painter.setPen(QPen(withAlpha(glow, 230), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
    painter.setPen(QPen(withAlpha(glow, 90), 1));
    painter.drawRoundedRect(body.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    painter.restore();
}

// Strokes two outlines and leaves the interior untouched.
void paintWell(QPainter &painter, const QRectF &rect, qreal radius)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 110), 1));
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    // The lower edge of a recess catches the light.
    QLinearGradient rim(rect.topLeft(), rect.bottomLeft());
    rim.setColorAt(0, QColor(255, 255, 255, 0));
    rim.setColorAt(1, QColor(255, 255, 255, 70));
    painter.setPen(QPen(QBrush(rim), 1));
    // This line runs just outside rect, around the dark one just inside it, so the caller needs a
    // free pixel on every side.
    painter.drawRoundedRect(rect.adjusted(-0.5, -0.5, 0.5, 0.5), radius + 1, radius + 1);
    painter.restore();
}

void paintText(QPainter &painter, const QRectF &rect, int flags, const QFont &font,
               const QColor &colour, const QString &text)
{
    painter.save();
    painter.setFont(font);
    // The shadow is drawn first so that the letters cover it where they overlap.
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawText(rect.translated(0, 1), flags, text);
    painter.setPen(colour);
    painter.drawText(rect, flags, text);
    painter.restore();
}

void paintGlowText(QPainter &painter, const QRectF &rect, int flags, const QFont &font,
                   const QColor &colour, const QColor &glow, int radius, const QString &text)
{
    // The halo goes down first, and the sharp letters are then drawn over it. White serves only as
    // full coverage here, since paintHalo applies glow itself.
    paintHalo(painter, glow, radius, [&](QPainter &layer) {
        layer.setFont(font);
        layer.setPen(Qt::white);
        layer.drawText(rect, flags, text);
        // A wider pen-stroke makes the halo hug the letters instead of thinning out.
        layer.drawText(rect.translated(1, 0), flags, text);
        layer.drawText(rect.translated(-1, 0), flags, text);
        layer.drawText(rect.translated(0, 1), flags, text);
        layer.drawText(rect.translated(0, -1), flags, text);
    });
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(rect, flags, text);
    painter.restore();
}

void paintLightCurve(QPainter &painter, const QPainterPath &curve, const QColor &colour,
                     qreal width)
{
    painter.save();
    // Without this, drawPath would also fill the area enclosed by the curve with the painter's
    // current brush.
    painter.setBrush(Qt::NoBrush);
    // Strokes run from widest to narrowest so that each brighter one lies on top. For alpha 200
    // and width 2 they are 40 at 8 wide, 100 at 4 and 200 at 2.
    painter.setPen(
        QPen(withAlpha(colour, colour.alpha() / 5), width * 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(curve);
    painter.setPen(
        QPen(withAlpha(colour, colour.alpha() / 2), width * 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(curve);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(curve);
    painter.restore();
}

} // namespace artgen
