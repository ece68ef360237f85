// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/dialoglayout.h"

#include "resources/dialoglayout.h"
#include "resources/skinlayoutqt.h"
#include "tools/artgen/dialogbackgrounds.h"
#include "tools/artgen/dialogbuttons.h"

#include <utility>

namespace artgen {

namespace {

namespace layout = velmo::layout;

// Turns the layout constants of the seven dialogs into one table and paints every dialog picture
// from it. The small helpers convert rectangles and sizes to Qt types and fill the structs;
// dialogLayouts holds the table, and paintDialogs walks it. Each entry carries its own background
// painter, which is handed the entry itself, and the result then serves as the ground for that
// dialog's buttons.
QRect rect(const layout::Rect &place)
{
    return layout::toQRect(place);
}

DialogButton button(const layout::Button &button, ButtonLook look, const char *label)
{
    // The picture number becomes the normal picture, and paintDialogs puts the hover picture at
    // the number after it.
    return {button.picture, layout::toQRect(button.place), look, label};
}

DialogLayout dialog(const char *name, const layout::DialogFrame &frame, std::vector<QRect> fields,
                    std::vector<DialogButton> buttons, BackgroundPainter paint)
{
    // The values follow the member order of DialogLayout. Picture and client are both QSize, so
    // swapping them would still compile.
    return {name,
            frame.background,
            layout::toQSize(frame.picture),
            layout::toQSize(frame.client),
            std::move(fields),
            std::move(buttons),
            paint};
}

} // namespace

const std::vector<DialogLayout> &dialogLayouts()
{
    // Fields and buttons in the dialogs' creation order.
    namespace power = layout::powerdialog;
    namespace root = layout::rootdialog;
    namespace extra = layout::extrafunctionsdialog;
    namespace bits = layout::bitoperationsdialog;
    namespace conversion = layout::baseconversiondialog;
    namespace about = layout::aboutdialog;
    namespace legend = layout::legenddialog;
    // Built on the first call and kept until the program ends, so the returned reference and
    // pointers to entries stay valid.
    static const std::vector<DialogLayout> layouts = {
        dialog("power", power::kFrame, {rect(power::kBaseField), rect(power::kExponentField)},
               {button(power::kOk, ButtonLook::Green, "OK"),
                button(power::kCancel, ButtonLook::Green, QT_TRANSLATE_NOOP("velmo", "Отмена"))},
               paintPowerBackground),
        dialog("root", root::kFrame, {rect(root::kOperandField)},
               {button(root::kOk, ButtonLook::Blue, "OK"),
                button(root::kCancel, ButtonLook::Blue, QT_TRANSLATE_NOOP("velmo", "Отмена"))},
               paintRootBackground),
        dialog("extra", extra::kFrame, {rect(extra::kArgumentField), rect(extra::kFunctionBox)},
               {button(extra::kOk, ButtonLook::Blue, "OK"),
                button(extra::kCancel, ButtonLook::Blue, QT_TRANSLATE_NOOP("velmo", "Отмена"))},
               paintExtraBackground),
        dialog("bitops", bits::kFrame, {rect(bits::kOperationBox)},
               {button(bits::kOk, ButtonLook::Blue, "OK"),
                button(bits::kCancel, ButtonLook::Blue, QT_TRANSLATE_NOOP("velmo", "Отмена"))},
               paintBitOperationsBackground),
        dialog("conversion", conversion::kFrame,
               {rect(conversion::kTargetField), rect(conversion::kResultField),
                rect(conversion::kSourceField), rect(conversion::kNumberField)},
               {button(conversion::kConvert, ButtonLook::Convert, ""),
                button(conversion::kSourceSystems, ButtonLook::System, ""),
                button(conversion::kTargetSystems, ButtonLook::System, "")},
               paintConversionBackground),
        dialog(
            "about", about::kFrame, {},
            {button(about::kWebPage, ButtonLook::Orange, QT_TRANSLATE_NOOP("velmo", "Наш сайт"))},
            paintAboutBackground),
        dialog("legend", legend::kFrame, {rect(legend::kLegendList)}, {}, paintLegendBackground),
    };
    return layouts;
}

QRectF labelAbove(const QRect &field, int height)
{
    // With the default height of 15, a field at (20, 50) that is 100 wide gets the label rectangle
    // (21, 34, 100, 15). It ends at y = 49, one pixel above the field.
    return QRectF(field.left() + 1, field.top() - height - 1, field.width(), height);
}

void paintDialogs(PictureSet &pictures)
{
    for (const DialogLayout &layout : dialogLayouts()) {
        // The background must be finished first, because both states of each button are cut from
        // this same image.
        const QImage background = layout.paint(layout);
        pictures[layout.background] = background;
        for (const DialogButton &button : layout.buttons) {
            pictures[button.normal] = paintDialogButton(background, button, false);
            // A button with normal picture 40 fills 40 and 41, so the next number must not belong
            // to another picture, or one would overwrite the other.
            pictures[button.normal + 1] = paintDialogButton(background, button, true);
        }
    }
}

} // namespace artgen
