#include "tools/artgen/dialoglayout.h"

#include "tools/artgen/dialogbackgrounds.h"
#include "tools/artgen/dialogbuttons.h"

#include "resources/dialoglayout.h"

#include <utility>

namespace artgen {

namespace {

namespace place = velmo::dialoglayout;

QRect rectOf(const place::Box &box)
{
    return QRect(box.left, box.top, box.width, box.height);
}

QSize sizeOf(const place::Extent &extent)
{
    return QSize(extent.width, extent.height);
}

DialogButton button(const place::ButtonPlace &at, ButtonLook look, const char *label)
{
    return {at.picture, rectOf(at.box), look, label};
}

DialogLayout layout(const char *name, const place::Window &window, std::vector<QRect> fields,
                    std::vector<DialogButton> buttons, BackgroundPainter paint)
{
    return {name,
            window.background,
            sizeOf(window.picture),
            sizeOf(window.outer),
            std::move(fields),
            std::move(buttons),
            paint};
}

} // namespace

const std::vector<DialogLayout> &dialogLayouts()
{
    // Fields and buttons in the dialogs' creation order; the places are the program's own.
    namespace power = place::power;
    namespace root = place::root;
    namespace extra = place::extrafunctions;
    namespace bits = place::bitoperations;
    namespace conversion = place::baseconversion;
    namespace about = place::about;
    namespace legend = place::legend;
    static const std::vector<DialogLayout> layouts = {
        layout("power", power::kWindow, {rectOf(power::kBaseField), rectOf(power::kExponentField)},
               {button(power::kOk, ButtonLook::Green, "OK"),
                button(power::kCancel, ButtonLook::Green, "Отмена")},
               paintPowerBackground),
        layout("root", root::kWindow, {rectOf(root::kOperandField)},
               {button(root::kOk, ButtonLook::Blue, "OK"),
                button(root::kCancel, ButtonLook::Blue, "Отмена")},
               paintRootBackground),
        layout("extra", extra::kWindow,
               {rectOf(extra::kArgumentField), rectOf(extra::kFunctionBox)},
               {button(extra::kOk, ButtonLook::Blue, "OK"),
                button(extra::kCancel, ButtonLook::Blue, "Отмена")},
               paintExtraBackground),
        layout("bitops", bits::kWindow, {rectOf(bits::kOperationBox)},
               {button(bits::kOk, ButtonLook::Blue, "OK"),
                button(bits::kCancel, ButtonLook::Blue, "Отмена")},
               paintBitOperationsBackground),
        layout("conversion", conversion::kWindow,
               {rectOf(conversion::kTargetAlphabetField), rectOf(conversion::kResultField),
                rectOf(conversion::kSourceAlphabetField), rectOf(conversion::kNumberField)},
               {button(conversion::kConvert, ButtonLook::Convert, ""),
                button(conversion::kSourceSystem, ButtonLook::System, ""),
                button(conversion::kTargetSystem, ButtonLook::System, "")},
               paintConversionBackground),
        layout("about", about::kWindow, {},
               {button(about::kWebPage, ButtonLook::Orange, "Наш сайт")}, paintAboutBackground),
        layout("legend", legend::kWindow, {rectOf(legend::kList)}, {}, paintLegendBackground),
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
