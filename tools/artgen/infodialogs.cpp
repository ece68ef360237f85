// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/dialoglayout.h"
#include "resources/skinlayoutqt.h"
#include "tools/artgen/canvas.h"
#include "tools/artgen/decor.h"
#include "tools/artgen/dialogbackgrounds.h"
#include "tools/artgen/fonts.h"
#include "tools/artgen/words.h"

#include <QPainter>

namespace artgen {

namespace {

namespace conversion = velmo::layout::baseconversiondialog;

// The about box's notice, four lines.
const char *const kNotice[] = {
    QT_TRANSLATE_NOOP("velmo", "Калькулятор выражений с архивом примеров,"),
    QT_TRANSLATE_NOOP("velmo", "функциями и переводом систем счисления."),
    QT_TRANSLATE_NOOP("velmo", "Свободная программа по лицензии GNU GPL 3."),
    QT_TRANSLATE_NOOP("velmo", "Подробности \u2014 по кнопке «Наш сайт»."),
};

} // namespace

// Paints from back to front: the opaque gradient, the light spot, the circle and curves, and the
// labels last so that nothing covers them.
QImage paintConversionBackground(const DialogLayout &layout)
{
    QImage image = newPicture(layout.picture);
    QPainter painter(&image);
    prepare(painter);
    const QRectF all = logicalRect(image);
    fillVertical(painter, all, QColor(150, 196, 240), QColor(62, 122, 196));
    paintSpot(painter, QPointF(34, 74), 40, QColor(255, 255, 255, 120));
    // The circle sits in the free space between the number field and the convert button.
    painter.setBrush(Qt::NoBrush);
    // The same circle is drawn twice, first with a broad faint pen as a halo and then with a thin
    // bright one as the line itself.
    painter.setPen(QPen(QColor(255, 255, 255, 60), 5));
    painter.drawEllipse(QPointF(34, 74), 19, 19);
    painter.setPen(QPen(QColor(255, 255, 255, 190), 1.4));
    painter.drawEllipse(QPointF(34, 74), 19, 19);
    QPainterPath upper;
    // The curve starts at x = -10, outside the picture, so its end doesn't show at the left edge.
    upper.moveTo(-10, 60);
    upper.cubicTo(80, 30, 200, 110, 330, 50);
    paintLightCurve(painter, upper, QColor(255, 255, 255, 150), 1.2);
    QPainterPath lower;
    lower.moveTo(40, 140);
    lower.cubicTo(120, 80, 230, 150, 330, 92);
    paintLightCurve(painter, lower, QColor(255, 255, 255, 120), 1);

    const QFont font = labelFont(12, true);
    const QColor ink(14, 32, 56);
    const QColor glow(255, 255, 255, 230);
    // Each label is paired with its field by constant, not by index into layout.fields, whose
    // order is target, result, source, number. The layout table reads the same constants, so label
    // and field move together.
    const struct
    {
        const velmo::layout::Rect &field;
        const char *text;
    } labels[] = {{conversion::kNumberField, conversion::kNumberLabel},
                  {conversion::kSourceField, conversion::kSourceLabel},
                  {conversion::kTargetField, conversion::kTargetLabel},
                  {conversion::kResultField, conversion::kResultLabel}};
    // Bottom alignment within labelAbove's rectangle sets the text just over its field, whatever
    // the height of the letters.
    for (const auto &label : labels)
        paintGlowText(painter, labelAbove(velmo::layout::toQRect(label.field)),
                      Qt::AlignLeft | Qt::AlignBottom, font, ink, glow, 4, words(label.text));
    return image;
}

// The gradient covers the whole picture, so it must come first; the light, the curves and then the
// texts are laid over it.
QImage paintAboutBackground(const DialogLayout &layout)
{
    QImage image = newPicture(layout.picture);
    QPainter painter(&image);
    prepare(painter);
    const QRectF all = logicalRect(image);
    fillVertical(painter, all, QColor(50, 52, 58), QColor(20, 21, 24));
    paintSpot(painter, QPointF(150, 30), 140, QColor(120, 140, 170, 50));

    // Each row is one cubic curve: colour with alpha, start, two control points, end, and line
    // width. Rows are painted in order, so a later curve crosses over an earlier one.
    const struct
    {
        QColor colour;
        QPointF from;
        QPointF c1;
        QPointF c2;
        QPointF to;
        qreal width;
    } curves[] = {
        {{56, 208, 255, 220}, {-10, 250}, {90, 170}, {200, 290}, {310, 190}, 1.6},
        {{255, 84, 160, 200}, {-10, 280}, {110, 200}, {190, 250}, {310, 160}, 1.3},
        {{255, 178, 60, 190}, {120, 310}, {170, 230}, {230, 230}, {310, 240}, 1.2},
        {{120, 230, 140, 140}, {-10, 80}, {80, 60}, {210, 120}, {310, 70}, 0.8},
    };
    for (const auto &curve : curves) {
        QPainterPath path;
        path.moveTo(curve.from);
        path.cubicTo(curve.c1, curve.c2, curve.to);
        paintLightCurve(painter, path, curve.colour, curve.width);
    }

    // The title fills y = 14 to 44 and the version line follows directly at 44 to 66, so a taller
    // title needs the lower rectangle moved as well.
    const QRectF title(0, 14, all.width(), 30);
    paintGlowText(painter, title, Qt::AlignCenter, boldFont(21), Qt::white,
                  QColor(80, 180, 255, 170), 6,
                  words(QT_TRANSLATE_NOOP("velmo", "Velmo калькулятор+")));
    paintGlowText(painter, QRectF(0, 44, all.width(), 22), Qt::AlignCenter, plainFont(16),
                  Qt::white, QColor(80, 180, 255, 140), 5,
                  words(QT_TRANSLATE_NOOP("velmo", "версия 1.0")));

    painter.setPen(QColor(255, 255, 255, 90));
    // With antialiasing on, y = 80.5 puts the one-pixel line exactly on row 80; a whole number
    // would smear it over two rows. The ends are fixed around x = 150, while the texts centre on
    // the picture's width, so a new width means moving the line too.
    painter.drawLine(QPointF(60, 80.5), QPointF(240, 80.5));
    const QFont font = labelFont(12);
    // Lines start at 92, 112, 132 and 152. Each is 18 high with 2 pixels between, so the notice
    // ends at 170, and another line would need 20 more.
    qreal top = 92;
    for (const char *line : kNotice) {
        paintText(painter, QRectF(0, top, all.width(), 18), Qt::AlignCenter, font,
                  QColor(240, 242, 246), words(line));
        top += 20;
    }
    return image;
}

QImage paintLegendBackground(const DialogLayout &layout)
{
    QImage image = newPicture(layout.picture);
    QPainter painter(&image);
    prepare(painter);
    const QRectF all = logicalRect(image);
    fillVertical(painter, all, QColor(46, 104, 190), QColor(20, 58, 124));
    paintSpot(painter, QPointF(60, 20), 120, QColor(150, 200, 255, 70));
    // Switched off only after the gradient and the spot are done, so that the mesh lines fall on
    // whole pixels instead of blurring. The painter is local, so there is nothing to restore.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Alpha 38 of 255 is about 15 percent, which keeps the mesh a faint texture over the blue.
    paintMesh(painter, all, 6, QColor(255, 255, 255, 38));
    return image;
}

} // namespace artgen
