// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/mainwindow.h"
#include "tools/artgen/words.h"

#include "tools/artgen/canvas.h"
#include "tools/artgen/fonts.h"
#include "tools/artgen/icon.h"
#include "tools/artgen/skin.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace artgen {

namespace {

// Builds the main window's background in layers on one image: a gradient body with sheen and
// curves, the title band with icon and caption, the tinted keypad part, sunken wells for the
// controls and the frame. Later layers cover earlier ones, so the order of calls in
// paintMainBackground matters. Positions come from the layout constants in mainwindow.h, which the
// previews use too. The last step works on finished pixels rather than through a painter, and
// replaces one reserved colour.
constexpr int kTitleHeight = 34;

void paintBody(QPainter &painter)
{
    const QRectF all(QPointF(0, 0), QSizeF(kMainSize));
    fillVertical(painter, all, skin::kWindowTop, skin::kWindowBottom);
    // A radial gradient continues its end colour beyond the radius. That colour has alpha 0 here,
    // so filling the whole window changes nothing farther than 260 from the centre.
    QRadialGradient sheen(QPointF(40, 120), 260);
    sheen.setColorAt(0, withAlpha(skin::kTeal, 90));
    sheen.setColorAt(1, withAlpha(skin::kTeal, 0));
    painter.fillRect(all, sheen);

    // Soft white swirls, faint enough to stay behind the keys.
    const QColor swirl(255, 255, 255, 48);
    QPainterPath first;
    first.moveTo(-20, 250);
    first.cubicTo(60, 170, 190, 330, 320, 200);
    paintLightCurve(painter, first, swirl, 1.2);
    QPainterPath second;
    second.moveTo(-10, 120);
    second.cubicTo(90, 40, 170, 210, 310, 90);
    paintLightCurve(painter, second, withAlpha(swirl, 26), 1);
    QPainterPath third;
    third.moveTo(150, 310);
    third.cubicTo(170, 230, 260, 200, 310, 250);
    paintLightCurve(painter, third, withAlpha(swirl, 22), 0.8);
}

void paintTitleBand(QPainter &painter)
{
    const QRectF band(0, 0, kMainSize.width(), kTitleHeight);
    fillVertical(painter, band, skin::kTitleTop, skin::kTitleBottom);
    fillVertical(painter, QRectF(0, 0, band.width(), band.height() / 2), QColor(255, 255, 255, 46),
                 QColor(255, 255, 255, 8));
    painter.setPen(QPen(withAlpha(skin::kFrame, 200), 1));
    // With a one pixel pen, y = 34 - 0.5 = 33.5 runs through the middle of row 33, the band's last
    // row. The light line at 34.5 fills row 34, just below the band.
    painter.drawLine(QPointF(0, kTitleHeight - 0.5), QPointF(band.width(), kTitleHeight - 0.5));
    painter.setPen(QPen(QColor(150, 210, 255, 50), 1));
    painter.drawLine(QPointF(0, kTitleHeight + 0.5), QPointF(band.width(), kTitleHeight + 0.5));

    // A 16 pixel icon in a 34 pixel band leaves (34 - 16) / 2 = 9 rows above and below.
    painter.drawImage(QPointF(9, 9), paintIcon(16));
    const QFont name = boldFont(13);
    const QFont kind = plainFont(13);
    const QString first = QStringLiteral("Velmo");
    // The leading space is the only gap between the two parts of the caption, so a translation has
    // to keep it.
    const QString second = words(QT_TRANSLATE_NOOP("velmo", " калькулятор+"));
    const qreal baseline = 22;
    const qreal left = 31;
    // Measured in the bold font, because the plain part starts where the bold part ends.
    const qreal firstWidth = QFontMetricsF(name).horizontalAdvance(first);
    painter.setFont(name);
    painter.setPen(QColor(0, 0, 0, 100));
    painter.drawText(QPointF(left, baseline + 1), first);
    painter.setPen(Qt::white);
    painter.drawText(QPointF(left, baseline), first);
    painter.setFont(kind);
    painter.setPen(QColor(0, 0, 0, 100));
    painter.drawText(QPointF(left + firstWidth, baseline + 1), second);
    painter.setPen(QColor(190, 228, 255));
    painter.drawText(QPointF(left + firstWidth, baseline), second);

    paintWell(painter, QRectF(kTitleGroup).adjusted(-1, -1, 1, 1), 7);
}

// A hinge between the display part and the darker keypad part. Its last row is dark like the
// window's frame, so the lite view, which ends right there, gets a finished bottom edge.
void paintKeypadPart(QPainter &painter)
{
    const qreal width = kMainSize.width();
    // The tint starts at row kLiteHeight, the first one the lite view does not show.
    painter.fillRect(QRectF(0, kLiteHeight, width, kMainSize.height() - kLiteHeight),
                     QColor(0, 8, 20, 70));
    painter.setPen(QPen(QColor(150, 210, 255, 60), 1));
    painter.drawLine(QPointF(0, kLiteHeight - 1.5), QPointF(width, kLiteHeight - 1.5));
    painter.setPen(QPen(skin::kFrame, 1));
    painter.drawLine(QPointF(0, kLiteHeight - 0.5), QPointF(width, kLiteHeight - 0.5));
}

void paintFrame(QPainter &painter)
{
    painter.save();
    // drawRect also fills with the current brush, so one left over from an earlier step would
    // cover the whole window.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(skin::kFrame, 1));
    // Starting at 0.5 and one pixel smaller than the window, the outline lands on the outermost
    // pixels of all four sides; the lighter one at 1.5 lies directly inside it.
    painter.drawRect(QRectF(0.5, 0.5, kMainSize.width() - 1, kMainSize.height() - 1));
    painter.setPen(QPen(QColor(140, 200, 255, 60), 1));
    painter.drawRect(QRectF(1.5, 1.5, kMainSize.width() - 3, kMainSize.height() - 3));
    painter.restore();
}

// The window's shape leaves out pixels of the key colour, pure yellow; the skin must keep its
// full rectangle, so any such pixel is nudged to a colour one step away.
void avoidKeyColour(QImage &image)
{
    const QRgb key = qRgb(255, 255, 0);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The mask ignores alpha, so yellow matches whatever its top byte holds. The cast to
            // QRgb needs an image with 32 bits per pixel.
            if ((line[x] & RGB_MASK) == (key & RGB_MASK))
                line[x] = qRgb(255, 255, 1);
        }
    }
}

} // namespace

QImage paintMainBackground()
{
    QImage image = newPicture(kMainSize);
    {
        // The inner block ends the painter before avoidKeyColour touches the pixels directly.
        QPainter painter(&image);
        prepare(painter);
        paintBody(painter);
        paintTitleBand(painter);
        paintKeypadPart(painter);
        paintWell(painter, QRectF(kArchiveFrame).adjusted(-1, -1, 1, 1), 1);
        paintWell(painter, QRectF(kExpressionLine).adjusted(-1, -1, 1, 1), 1);
        paintFrame(painter);
    }
    avoidKeyColour(image);
    return image;
}

} // namespace artgen
