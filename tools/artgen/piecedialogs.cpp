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

namespace place = velmo::layout;

// Dark labels keep a faint light halo so swirls passing behind them never cut a letter.
void paintDarkLabel(QPainter &painter, const QRectF &box, const QColor &ink, const QString &text)
{
    // Bottom alignment makes the text sit on the lower edge of its box, next to the field when the
    // box comes from labelAbove.
    paintGlowText(painter, box, Qt::AlignLeft | Qt::AlignBottom, labelFont(12, true), ink,
                  QColor(255, 255, 255, 170), 3, text);
}

// Draws two spirals around one centre, the second thinner and fainter. Every length is a fraction
// of size, so the figure scales as a whole. The alpha is multiplied before it is divided, since 2
// / 3 alone is 0 in integers: 200 becomes 400 / 3 = 133.
void paintSwirls(QPainter &painter, QPointF centre, qreal size, const QColor &colour)
{
    paintLightCurve(painter, spiral(centre, size * 0.15, size, 1.35, 90), colour, 1.6);
    paintLightCurve(painter, spiral(centre, size * 0.3, size * 0.75, 0.9, 250),
                    QColor(colour.red(), colour.green(), colour.blue(), colour.alpha() * 2 / 3),
                    1.1);
}

} // namespace

// Paints in order of depth: gradient, light spot, swirls and sweep, then the two labels, so that
// no curve crosses a letter. Label boxes are derived from the field rectangles, so moving a field
// in the layout moves its label too. The label texts go through words() and follow the current
// picture language.
QImage paintPowerBackground(const DialogLayout &layout)
{
    QImage image = newPicture(layout.picture);
    QPainter painter(&image);
    prepare(painter);
    // Drawing uses logical coordinates, so the same numbers serve the picture at normal and at
    // double size.
    const QRectF all = logicalRect(image);
    fillVertical(painter, all, QColor(214, 242, 204), QColor(142, 206, 134));
    paintSpot(painter, QPointF(170, 20), 90, QColor(255, 255, 255, 110));
    paintSwirls(painter, QPointF(150, 70), 60, QColor(255, 255, 255, 200));
    QPainterPath sweep;
    // The sweep starts left of the picture at x = -10, so the edge cuts it and its starting point
    // does not show.
    sweep.moveTo(-10, 140);
    sweep.cubicTo(50, 95, 120, 150, 210, 96);
    paintLightCurve(painter, sweep, QColor(255, 255, 255, 170), 1.4);
    const QColor ink(24, 62, 22);
    paintDarkLabel(painter, labelAbove(place::toQRect(place::powerdialog::kBaseField)), ink,
                   words(place::powerdialog::kBaseLabel));
    paintDarkLabel(painter, labelAbove(place::toQRect(place::powerdialog::kExponentField)), ink,
                   words(place::powerdialog::kExponentLabel));
    return image;
}

// Unlike the dialogs with dark labels, this one has a dark ground, so its label is white with a
// dark halo. The burst and the spot share the centre (150, 98) and have to move together.
QImage paintRootBackground(const DialogLayout &layout)
{
    QImage image = newPicture(layout.picture);
    QPainter painter(&image);
    prepare(painter);
    const QRectF all = logicalRect(image);
    fillVertical(painter, all, QColor(72, 90, 112), QColor(34, 44, 58));
    paintBurst(painter, QPointF(150, 98), 170, 28, QColor(220, 235, 255, 70));
    paintSpot(painter, QPointF(150, 98), 45, QColor(235, 245, 255, 120));
    // The label is centred over the field, which is centred in the visible client area.
    const QRect field = place::toQRect(place::rootdialog::kOperandField);
    // Only the left edge and the width follow the field. The vertical place is fixed at rows 9 to
    // 30, so a field moved up or down does not take the label along.
    const QRectF box(field.left(), 9, field.width(), 22);
    paintGlowText(painter, box, Qt::AlignHCenter | Qt::AlignBottom, labelFont(14, true), Qt::white,
                  QColor(10, 18, 30, 200), 3, words(place::rootdialog::kOperandLabel));
    return image;
}

// Follows the same order as paintPowerBackground, with a single label drawn last over the swirls.
QImage paintExtraBackground(const DialogLayout &layout)
{
    QImage image = newPicture(layout.picture);
    QPainter painter(&image);
    prepare(painter);
    const QRectF all = logicalRect(image);
    fillVertical(painter, all, QColor(228, 235, 243), QColor(170, 186, 205));
    paintSpot(painter, QPointF(40, 20), 80, QColor(255, 255, 255, 120));
    paintSwirls(painter, QPointF(160, 48), 52, QColor(255, 255, 255, 220));
    QPainterPath sweep;
    sweep.moveTo(-10, 118);
    sweep.cubicTo(60, 80, 130, 130, 210, 84);
    paintLightCurve(painter, sweep, QColor(255, 255, 255, 190), 1.4);
    paintDarkLabel(painter, labelAbove(place::toQRect(place::extrafunctionsdialog::kArgumentField)),
                   QColor(26, 40, 58), words(place::extrafunctionsdialog::kArgumentLabel));
    return image;
}

// No words are drawn here, so the picture does not depend on the picture language, and main stores
// no English copy of it.
QImage paintBitOperationsBackground(const DialogLayout &layout)
{
    QImage image = newPicture(layout.picture);
    QPainter painter(&image);
    prepare(painter);
    const QRectF all = logicalRect(image);
    fillVertical(painter, all, QColor(64, 132, 218), QColor(24, 72, 150));
    paintSpot(painter, QPointF(160, 90), 70, QColor(160, 210, 255, 110));
    // Streaks rise from lower left to upper right, like light through a slit.
    const struct
    {
        // Where the streak starts at y = 110. It ends 120 to the right at y = -4, so the one at
        // -30 runs to x = 90.
        qreal x;
        // Opacity from 0 to 255, cut to an integer when the colour is made.
        qreal alpha;
        qreal width;
    } streaks[] = {{-30, 150, 1.2}, {20, 220, 1.6}, {70, 120, 0.9}, {120, 200, 1.4}, {175, 110, 1}};
    for (const auto &streak : streaks) {
        QPainterPath line;
        line.moveTo(streak.x, 110);
        line.cubicTo(streak.x + 40, 70, streak.x + 70, 40, streak.x + 120, -4);
        paintLightCurve(painter, line, QColor(255, 255, 255, int(streak.alpha)), streak.width);
    }
    return image;
}

} // namespace artgen
