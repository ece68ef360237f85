#include "tools/artgen/dialoglayout.h"

#include "tools/artgen/dialogbackgrounds.h"
#include "tools/artgen/dialogbuttons.h"

namespace artgen {

const std::vector<DialogLayout> &dialogLayouts()
{
    // Fields and buttons in the dialogs' creation order.
    static const std::vector<DialogLayout> layouts = {
        {.name = "power",
         .background = 3,
         .picture = {200, 150},
         .outer = {199, 169},
         .fields = {{5, 31, 185, 20}, {5, 75, 185, 20}},
         .buttons = {{4, {5, 105, 80, 25}, ButtonLook::Green, "OK"},
                     {6, {110, 105, 80, 25}, ButtonLook::Green, "Отмена"}},
         .paint = paintPowerBackground},
        {.name = "root",
         .background = 8,
         .picture = {182, 111},
         .outer = {185, 123},
         .fields = {{10, 35, 160, 20}},
         .buttons = {{9, {10, 60, 70, 25}, ButtonLook::Blue, "OK"},
                     {11, {100, 60, 70, 25}, ButtonLook::Blue, "Отмена"}},
         .paint = paintRootBackground},
        {.name = "extra",
         .background = 13,
         .picture = {200, 125},
         .outer = {203, 155},
         .fields = {{5, 60, 185, 20}, {5, 8, 185, 21}},
         .buttons = {{14, {5, 90, 80, 25}, ButtonLook::Blue, "OK"},
                     {16, {110, 90, 80, 25}, ButtonLook::Blue, "Отмена"}},
         .paint = paintExtraBackground},
        {.name = "bitops",
         .background = 84,
         .picture = {200, 106},
         .outer = {201, 110},
         .fields = {{5, 8, 185, 21}},
         .buttons = {{85, {5, 45, 80, 25}, ButtonLook::Blue, "OK"},
                     {87, {110, 45, 80, 25}, ButtonLook::Blue, "Отмена"}},
         .paint = paintBitOperationsBackground},
        {.name = "conversion",
         .background = 91,
         .picture = {320, 130},
         .outer = {324, 160},
         .fields = {{90, 62, 195, 20}, {90, 105, 223, 20}, {90, 24, 195, 20}, {5, 24, 55, 20}},
         .buttons = {{92, {5, 105, 55, 20}, ButtonLook::Convert, ""},
                     {94, {284, 25, 30, 19}, ButtonLook::System, ""},
                     {96, {284, 63, 30, 19}, ButtonLook::System, ""}},
         .paint = paintConversionBackground},
        {.name = "about",
         .background = 18,
         .picture = {300, 300},
         .outer = {306, 286},
         .fields = {},
         .buttons = {{19, {5, 201, 120, 35}, ButtonLook::Orange, "Наш сайт"}},
         .paint = paintAboutBackground},
        {.name = "legend",
         .background = 21,
         .picture = {300, 150},
         .outer = {300, 150},
         .fields = {{5, 10, 285, 100}},
         .buttons = {},
         .paint = paintLegendBackground},
    };
    return layouts;
}

QSize clientSize(QSize outer)
{
    // A 3-pixel frame on each side and a 19-pixel caption bar.
    return outer - QSize(6, 25);
}

QRectF labelAbove(const QRect &field, int height)
{
    return QRectF(field.left() + 1, field.top() - height - 1, field.width(), height);
}

void paintDialogs(PictureSet &pictures)
{
    for (const DialogLayout &layout : dialogLayouts()) {
        const QImage background = layout.paint(layout);
        pictures[layout.background] = background;
        for (const DialogButton &button : layout.buttons) {
            pictures[button.normal] = paintDialogButton(background, button, false);
            pictures[button.normal + 1] = paintDialogButton(background, button, true);
        }
    }
}

} // namespace artgen
