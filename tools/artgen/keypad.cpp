#include "tools/artgen/keypad.h"

#include "tools/artgen/canvas.h"
#include "tools/artgen/fonts.h"
#include "tools/artgen/glyphs.h"
#include "tools/artgen/skin.h"

#include <QFont>
#include <QPainter>

namespace artgen {

namespace {

enum class Family {
    Digit,    ///< the digits: steel blue
    Operator, ///< arithmetic, brackets, mod, div, point: teal
    Function, ///< keys that open a dialog: indigo
    Clear,    ///< clearing and deleting: red
    Equals,   ///< the result: amber
};

enum class Glyph {
    Text,
    Power,
    Root,
    Backspace,
    Point
};

struct Key
{
    int normal; ///< BITMAPn of the normal picture; the hover picture is n + 1
    QRect rect; ///< position in the main window
    Family family;
    Glyph glyph;
    const char *text; ///< the label of a text glyph, UTF-8
    int pixelSize;    ///< its height
};

// One row per key, in the order of the keypad's creation.
const Key kKeys[] = {
    {28, {10, 160, 30, 30}, Family::Digit, Glyph::Text, "1", 17},
    {30, {45, 160, 30, 30}, Family::Digit, Glyph::Text, "2", 17},
    {32, {80, 160, 30, 30}, Family::Digit, Glyph::Text, "3", 17},
    {34, {10, 191, 30, 30}, Family::Digit, Glyph::Text, "4", 17},
    {36, {45, 191, 30, 30}, Family::Digit, Glyph::Text, "5", 17},
    {38, {80, 191, 30, 30}, Family::Digit, Glyph::Text, "6", 17},
    {40, {10, 222, 30, 30}, Family::Digit, Glyph::Text, "7", 17},
    {42, {45, 222, 30, 30}, Family::Digit, Glyph::Text, "8", 17},
    {44, {80, 222, 30, 30}, Family::Digit, Glyph::Text, "9", 17},
    {46, {10, 253, 30, 30}, Family::Digit, Glyph::Text, "0", 17},
    {48, {113, 160, 30, 30}, Family::Operator, Glyph::Text, "+", 20},
    {50, {113, 191, 30, 30}, Family::Operator, Glyph::Text, "\u2212", 20},
    {52, {113, 222, 30, 30}, Family::Operator, Glyph::Text, "\u00F7", 20},
    {54, {113, 253, 30, 30}, Family::Operator, Glyph::Text, "\u00D7", 20},
    {56, {145, 160, 30, 30}, Family::Operator, Glyph::Text, "(", 17},
    {58, {180, 160, 30, 30}, Family::Operator, Glyph::Text, ")", 17},
    {60, {45, 253, 65, 30}, Family::Clear, Glyph::Text, "сброс", 13},
    {62, {145, 191, 65, 30}, Family::Function, Glyph::Power, "", 0},
    {64, {145, 222, 65, 30}, Family::Function, Glyph::Root, "", 0},
    {66, {145, 253, 100, 30}, Family::Function, Glyph::Text, "доп. функции", 11},
    {68, {211, 160, 34, 30}, Family::Function, Glyph::Text, "?", 18},
    {70, {211, 191, 34, 30}, Family::Clear, Glyph::Backspace, "", 0},
    {72, {211, 222, 34, 30}, Family::Equals, Glyph::Text, "=", 21},
    {78, {246, 160, 42, 30}, Family::Operator, Glyph::Text, "mod", 12},
    {80, {246, 191, 42, 30}, Family::Operator, Glyph::Text, "div", 12},
    {82, {246, 222, 42, 30}, Family::Function, Glyph::Text, "бит", 12},
    {89, {246, 253, 42, 30}, Family::Operator, Glyph::Point, "", 0},
};

// Every key leaves a 1-pixel margin of background, so keys that touch in the layout still
// read as separate caps.
constexpr int kMargin = 1;
constexpr qreal kRadius = 5;

Tone toneOf(Family family)
{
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
    return skin::kDigitKey;
}

void paintGlyph(QPainter &painter, const QRectF &rect, const Key &key)
{
    switch (key.glyph) {
    case Glyph::Text:
        paintText(painter, rect, Qt::AlignCenter, boldFont(key.pixelSize), skin::kGlyph,
                  QString::fromUtf8(key.text));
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
    QImage image = backdrop(background, key.rect);
    QPainter painter(&image);
    prepare(painter);
    const QRectF face = logicalRect(image).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const Tone tone = toneOf(key.family);
    paintFace(painter, face, kRadius, hover ? brightened(tone) : tone);
    if (hover)
        paintHoverGlow(painter, face, kRadius, skin::kHoverGlow);
    paintGlyph(painter, face, key);
    return image;
}

} // namespace

void paintKeypad(const QImage &background, PictureSet &pictures)
{
    for (const Key &key : kKeys) {
        pictures[key.normal] = paintKey(background, key, false);
        pictures[key.normal + 1] = paintKey(background, key, true);
    }
}

std::vector<Placement> keypadPlacements()
{
    std::vector<Placement> placements;
    for (const Key &key : kKeys)
        placements.push_back({key.normal, key.rect});
    return placements;
}

} // namespace artgen
