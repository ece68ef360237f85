// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/keypad.h"
#include "tools/artgen/words.h"

#include "resources/skinlayoutqt.h"
#include "tools/artgen/canvas.h"
#include "tools/artgen/fonts.h"
#include "tools/artgen/glyphs.h"
#include "tools/artgen/skin.h"

#include <QFont>
#include <QPainter>

namespace artgen {

namespace {

namespace layout = velmo::layout;

// Paints the main keypad, two pictures for each key, from one table that gives place, colour
// family and symbol. paintKeypad sends each row through paintKey, which lays a face in the
// family's tone over the background and has paintGlyph put the symbol on top. keypadPlacements
// reads the same table, so the positions it reports agree with the pictures painted.
enum class Family {
    Digit,    ///< the digits: steel blue
    Operator, ///< arithmetic, brackets, mod, div, point: teal
    Function, ///< keys that open a dialog: indigo
    Clear,    ///< clearing and deleting: red
    Equals,   ///< the result: amber
};

// Text draws the key's label in a bold font; the other kinds are vector shapes that ignore the
// row's text and pixel size.
enum class Glyph {
    Text,
    Power,
    Root,
    Backspace,
    Point
};

// The table rows fill these members by position, so a new member belongs at the end, or every row
// has to change.
struct Key
{
    velmo::layout::Button button; ///< where it sits and its pictures
    Family family;
    Glyph glyph;
    const char *text; ///< the label of a text glyph, UTF-8
    // Zero in the rows drawn as shapes, where no font is made from it.
    int pixelSize;    ///< its height
};

// One row per key, in the order of the keypad's creation.
const Key kKeys[] = {
    {layout::kKeyOne, Family::Digit, Glyph::Text, "1", 17},
    {layout::kKeyTwo, Family::Digit, Glyph::Text, "2", 17},
    {layout::kKeyThree, Family::Digit, Glyph::Text, "3", 17},
    {layout::kKeyFour, Family::Digit, Glyph::Text, "4", 17},
    {layout::kKeyFive, Family::Digit, Glyph::Text, "5", 17},
    {layout::kKeySix, Family::Digit, Glyph::Text, "6", 17},
    {layout::kKeySeven, Family::Digit, Glyph::Text, "7", 17},
    {layout::kKeyEight, Family::Digit, Glyph::Text, "8", 17},
    {layout::kKeyNine, Family::Digit, Glyph::Text, "9", 17},
    {layout::kKeyZero, Family::Digit, Glyph::Text, "0", 17},
    {layout::kKeyPlus, Family::Operator, Glyph::Text, "+", 20},
    {layout::kKeyMinus, Family::Operator, Glyph::Text, "\u2212", 20},
    {layout::kKeyDivide, Family::Operator, Glyph::Text, "\u00F7", 20},
    {layout::kKeyMultiply, Family::Operator, Glyph::Text, "\u00D7", 20},
    {layout::kKeyOpenBracket, Family::Operator, Glyph::Text, "(", 17},
    {layout::kKeyCloseBracket, Family::Operator, Glyph::Text, ")", 17},
    {layout::kKeyClear, Family::Clear, Glyph::Text, QT_TRANSLATE_NOOP("velmo", "сброс"), 13},
    {layout::kKeyPower, Family::Function, Glyph::Power, "", 0},
    {layout::kKeyRoot, Family::Function, Glyph::Root, "", 0},
    {layout::kKeyExtraFunctions, Family::Function, Glyph::Text,
     QT_TRANSLATE_NOOP("velmo", "доп. функции"), 11},
    {layout::kKeyLegend, Family::Function, Glyph::Text, "?", 18},
    {layout::kKeyRemoveLast, Family::Clear, Glyph::Backspace, "", 0},
    {layout::kKeyEquals, Family::Equals, Glyph::Text, "=", 21},
    {layout::kKeyMod, Family::Operator, Glyph::Text, "mod", 12},
    {layout::kKeyDiv, Family::Operator, Glyph::Text, "div", 12},
    {layout::kKeyBitOperations, Family::Function, Glyph::Text, QT_TRANSLATE_NOOP("velmo", "бит"),
     12},
    {layout::kKeyPoint, Family::Operator, Glyph::Point, "", 0},
};

// Every key leaves a 1-pixel margin of background, so keys that touch in the layout still
// read as separate caps.
constexpr int kMargin = 1;
// Shared by the face and the hover glow, so that the glow follows the same corners.
constexpr qreal kRadius = 5;

Tone toneOf(Family family)
{
    // There is no default case, so a compiler can warn when a new family has no tone here.
    switch (family) {
    case Family::Digit:
        return skin::kDigitKey;
    case Family::Operator:
        return skin::kOperatorKey;
    case Family::Function:
        return skin::kFunctionKey;
    case Family::Clear:
        return skin::kClearKey;
    case Family::Equals:
        return skin::kEqualsKey;
    }
    // Reached only by a value outside the enum.
    return skin::kDigitKey;
}

void paintGlyph(QPainter &painter, const QRectF &rect, const Key &key)
{
    switch (key.glyph) {
    case Glyph::Text:
        // The font is made for each key, since label sizes range from 11 to 21 pixels.
        paintText(painter, rect, Qt::AlignCenter, boldFont(key.pixelSize), skin::kGlyph,
                  words(key.text));
        break;
    case Glyph::Power:
        paintPowerGlyph(painter, rect, skin::kGlyph);
        break;
    case Glyph::Root:
        paintRootGlyph(painter, rect, skin::kGlyph);
        break;
    case Glyph::Backspace:
        paintBackspaceGlyph(painter, rect, skin::kGlyph);
        break;
    case Glyph::Point:
        paintPointGlyph(painter, rect, skin::kGlyph);
        break;
    }
}

QImage paintKey(const QImage &background, const Key &key, bool hover)
{
    // The key starts as a copy of the background at its own place, so the margin and the rounded
    // corners blend into the window.
    QImage image = backdrop(background, layout::toQRect(key.button.place));
    QPainter painter(&image);
    prepare(painter);
    // A key of 40 by 30 gets a face of 38 by 28, and two touching keys show 2 pixels of background
    // between their faces. The margin is equal on all sides, so a symbol centred on the face is
    // centred on the key.
    const QRectF face = logicalRect(image).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const Tone tone = toneOf(key.family);
    // Hover brightens the family's own tone, so a new family needs no second colour.
    paintFace(painter, face, kRadius, hover ? brightened(tone) : tone);
    // The glow goes over the face but under the symbol, which therefore stays clear in both
    // states.
    if (hover)
        paintHoverGlow(painter, face, kRadius, skin::kHoverGlow);
    paintGlyph(painter, face, key);
    return image;
}

} // namespace

void paintKeypad(const QImage &background, PictureSet &pictures)
{
    // Each key takes its picture number and the next one, so the numbers in the layout must leave
    // that second place free.
    for (const Key &key : kKeys) {
        pictures[key.button.picture] = paintKey(background, key, false);
        pictures[key.button.picture + 1] = paintKey(background, key, true);
    }
}

std::vector<Placement> keypadPlacements()
{
    std::vector<Placement> placements;
    // Only the normal picture's number is listed, one entry per key in table order; the hover
    // picture shares its rectangle.
    for (const Key &key : kKeys)
        placements.push_back({key.button.picture, layout::toQRect(key.button.place)});
    return placements;
}

} // namespace artgen
