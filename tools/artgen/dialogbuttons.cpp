// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/dialogbuttons.h"
#include "tools/artgen/words.h"

#include "tools/artgen/canvas.h"
#include "tools/artgen/fonts.h"
#include "tools/artgen/glyphs.h"
#include "tools/artgen/skin.h"

#include <QFont>
#include <QPainter>

namespace artgen {

namespace {

// Paints one dialog button picture in layers: the piece of dialog background under the button, a
// toned face, then a caption or an arrow. toneOf maps the look and the hover state to face
// colours, and paintDialogButton uses the same look to choose what goes on top. Text looks read
// the button's label, while Convert and System ignore it, so theirs can stay empty.
constexpr qreal kRadius = 4;

Tone toneOf(ButtonLook look, bool hover)
{
    switch (look) {
    case ButtonLook::Green:
    case ButtonLook::Convert:
        return hover ? skin::kDarkGreyButton : skin::kGreenButton;
    case ButtonLook::Blue:
        return hover ? skin::kDarkGreyButton : skin::kBlueButton;
    case ButtonLook::Orange:
        return hover ? skin::kDarkGreyButton : skin::kOrangeButton;
    case ButtonLook::System:
        return hover ? skin::kBrightGreyButton : skin::kGreyButton;
    }
    // Every enumerator returns above; this covers a value outside the enum, so no path ends
    // without a tone.
    return skin::kBlueButton;
}

} // namespace

QImage paintDialogButton(const QImage &background, const DialogButton &button, bool hover)
{
    QImage image = backdrop(background, button.rect);
    QPainter painter(&image);
    prepare(painter);
    const QRectF face = logicalRect(image);
    paintFace(painter, face, kRadius, toneOf(button.look, hover));
    switch (button.look) {
    case ButtonLook::Convert:
        paintDoubleArrowGlyph(painter, face, skin::kButtonText);
        break;
    case ButtonLook::System:
        // The System face changes to its own hover tone, so the arrow changes ink with it; the
        // other looks keep one ink in both states.
        paintDownArrowGlyph(painter, face, hover ? QColor(8, 12, 20) : skin::kArrowGlyph);
        break;
    case ButtonLook::Orange:
        paintText(painter, face, Qt::AlignCenter, boldFont(15), skin::kButtonText,
                  words(button.label));
        break;
    case ButtonLook::Green:
    case ButtonLook::Blue:
        paintText(painter, face, Qt::AlignCenter, boldFont(12), skin::kButtonText,
                  words(button.label));
        break;
    }
    return image;
}

} // namespace artgen
