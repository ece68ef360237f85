// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/titlebar.h"
#include "tools/artgen/words.h"

#include "resources/skinlayoutqt.h"
#include "tools/artgen/canvas.h"
#include "tools/artgen/fonts.h"
#include "tools/artgen/glyphs.h"
#include "tools/artgen/mainwindow.h"
#include "tools/artgen/skin.h"

#include <QFont>
#include <QPainter>

namespace artgen {

namespace {

namespace layout = velmo::layout;

// Paints the title buttons and the two text strips over the window background, a normal and a
// hover picture of each, and reports where they sit. Two tables drive both the painting and the
// placing, so picture numbers and rectangles agree between them. Buttons are painted in window
// coordinates, each clipped to its own slice of one capsule, while strips are painted from their
// own top left corner. The plain float slot goes straight into the background with the same
// capsule face and separator, but no glyph.
enum class TitleGlyph {
    Minimize,
    FloatOn,
    FloatOff,
    Close
};

struct TitleButton
{
    // Number of the normal picture. The hover picture is stored under the next number, so that one
    // must belong to the same button.
    int normal;
    // In window coordinates: it cuts the backdrop, shifts the painter and sets the clip.
    QRect rect;
    TitleGlyph glyph;
};

// The float buttons share a rectangle: "float on" shows a loose pin, "float off" (in front
// while the window floats) a pin pressed in.
const TitleButton kTitleButtons[] = {
    {layout::kMinimize.picture, layout::toQRect(layout::kMinimize.place), TitleGlyph::Minimize},
    {layout::kFloatOn.picture, layout::toQRect(layout::kFloatOn.place), TitleGlyph::FloatOn},
    {layout::kFloatOff.picture, layout::toQRect(layout::kFloatOff.place), TitleGlyph::FloatOff},
    {layout::kClose.picture, layout::toQRect(layout::kClose.place), TitleGlyph::Close},
};

struct Strip
{
    int normal;
    QRect rect;
    const char *text; ///< UTF-8
    bool menu;        ///< ends in a small down arrow, as it opens a menu
};

// QT_TRANSLATE_NOOP only marks the texts and leaves them in Russian; words() translates them when
// a strip is painted.
const Strip kStrips[] = {
    {layout::kAboutStrip.picture, layout::toQRect(layout::kAboutStrip.place),
     QT_TRANSLATE_NOOP("velmo", "о программе"), false},
    {layout::kMenuStrip.picture, layout::toQRect(layout::kMenuStrip.place),
     QT_TRANSLATE_NOOP("velmo", "доп. возможности"), true},
};

// The title buttons are one capsule cut into segments: each picture is its slice of it.
constexpr qreal kCapsuleRadius = 6;
// Both strips are drawn 17 pixels high, so they line up although their pictures differ.
constexpr int kStripHeight = 17;

const QColor kPinnedColour {255, 204, 92};

void paintTitleGlyph(QPainter &painter, const QRectF &rect, TitleGlyph glyph)
{
    switch (glyph) {
    case TitleGlyph::Minimize:
        paintMinimizeGlyph(painter, rect, skin::kGlyph);
        break;
    case TitleGlyph::FloatOn:
        paintPinGlyph(painter, rect, QColor(214, 230, 246), false);
        break;
    case TitleGlyph::FloatOff:
        paintPinGlyph(painter, rect, kPinnedColour, true);
        break;
    case TitleGlyph::Close:
        paintCloseGlyph(painter, rect, skin::kGlyph);
        break;
    }
}

// A dark groove with a light edge at the left of every inner segment of the capsule.
void paintSeparator(QPainter &painter, const QRect &segment)
{
    // The leftmost segment starts at the capsule's own edge, so there is no neighbour to divide it
    // from.
    if (segment.left() == kTitleGroup.left())
        return;
    // The middle of the pixel column: with left at 100 the dark line fills column 100 and the
    // light one column 101.
    const qreal x = segment.left() + 0.5;
    painter.setPen(QPen(withAlpha(skin::kFrame, 160), 1));
    // QRect::bottom() is top + height - 1, so taking off 2 leaves the same 3-pixel gap as above: a
    // segment 20 high from 0 gets a line from 3 to 17.
    painter.drawLine(QPointF(x, segment.top() + 3), QPointF(x, segment.bottom() - 2));
    painter.setPen(QPen(QColor(255, 255, 255, 40), 1));
    painter.drawLine(QPointF(x + 1, segment.top() + 3), QPointF(x + 1, segment.bottom() - 2));
}

QImage paintTitleButton(const QImage &background, const TitleButton &button, bool hover)
{
    QImage image = backdrop(background, button.rect);
    QPainter painter(&image);
    prepare(painter);
    // Work in window coordinates so the capsule is the same for every slice.
    painter.translate(-button.rect.topLeft());
    // Set after the translation, so the clip is in window coordinates as well. It keeps the
    // painting of the whole capsule within this slice.
    painter.setClipRect(button.rect);
    Tone tone = skin::kTitleButton;
    if (hover)
        tone = button.glyph == TitleGlyph::Close ? skin::kCloseHover : brightened(tone);
    paintFace(painter, QRectF(kTitleGroup), kCapsuleRadius, tone);
    if (hover) {
        paintHoverGlow(painter, QRectF(kTitleGroup), kCapsuleRadius,
                       button.glyph == TitleGlyph::Close ? QColor(255, 190, 180) : skin::kHoverGlow,
                       QRectF(button.rect));
    }
    // Comes after the face and the glow, which would otherwise cover the groove.
    paintSeparator(painter, button.rect);
    paintTitleGlyph(painter, QRectF(button.rect), button.glyph);
    return image;
}

QImage paintStrip(const QImage &background, const Strip &strip, bool hover)
{
    QImage image = backdrop(background, strip.rect);
    QPainter painter(&image);
    prepare(painter);
    // The pen reaches half a pixel to either side of the outline, so the inset makes it fill whole
    // pixels: 0.5 to 16.5 plus the pen covers rows 0 to 17, which is kStripHeight.
    const QRectF chip(0.5, 0.5, logicalRect(image).width() - 1, kStripHeight - 1);
    painter.setPen(QPen(QColor(170, 220, 255, hover ? 220 : 70), 1));
    painter.setBrush(QColor(255, 255, 255, hover ? 80 : 20));
    painter.drawRoundedRect(chip, 8, 8);
    const QFont font = labelFont(12);
    const QColor ink = hover ? QColor(255, 255, 255) : QColor(214, 234, 250);
    QRectF textBox = chip;
    if (strip.menu) {
        // Centres the text in what the arrow leaves free. The arrow's box lies 17 to 5 pixels from
        // the chip's right edge, so change these offsets together.
        textBox.adjust(0, 0, -12, 0);
        paintDownArrowGlyph(painter, QRectF(chip.right() - 17, chip.top() + 1, 12, 14), ink);
    }
    // Looked up at painting time, so the picture language has to be set before paintTitleBar()
    // runs.
    const QString text = words(strip.text);
    if (hover)
        paintGlowText(painter, textBox, Qt::AlignCenter, font, ink, QColor(120, 210, 255, 200), 4,
                      text);
    else
        paintText(painter, textBox, Qt::AlignCenter, font, ink, text);
    return image;
}

} // namespace

void paintFloatSlot(QImage &background)
{
    const QRect slot = layout::toQRect(layout::kFloatOn.place);
    QPainter painter(&background);
    prepare(painter);
    // The face is painted for the whole capsule; the clip leaves the background outside the slot
    // as it was.
    painter.setClipRect(slot);
    paintFace(painter, QRectF(kTitleGroup), kCapsuleRadius, skin::kTitleButton);
    paintSeparator(painter, slot);
}

void paintTitleBar(const QImage &background, PictureSet &pictures)
{
    for (const TitleButton &button : kTitleButtons) {
        pictures[button.normal] = paintTitleButton(background, button, false);
        pictures[button.normal + 1] = paintTitleButton(background, button, true);
    }
    for (const Strip &strip : kStrips) {
        pictures[strip.normal] = paintStrip(background, strip, false);
        pictures[strip.normal + 1] = paintStrip(background, strip, true);
    }
}

std::vector<Placement> titleBarPlacements(bool floatOn)
{
    std::vector<Placement> placements;
    for (const TitleButton &button : kTitleButtons) {
        // Exactly one of the two float buttons is placed: floatOn leaves out the loose pin and
        // shows the pressed one.
        const bool hidden = (button.glyph == TitleGlyph::FloatOn && floatOn)
            || (button.glyph == TitleGlyph::FloatOff && !floatOn);
        if (!hidden)
            placements.push_back({button.normal, button.rect});
    }
    // Only normal picture numbers are returned; the hover picture of a placement is its number
    // plus one.
    for (const Strip &strip : kStrips)
        placements.push_back({strip.normal, strip.rect});
    return placements;
}

} // namespace artgen
