#include "mainwindow/windowcontrols.h"

#include "elements/core/elementowner.h"
#include "elements/widgets/lazypixmap.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thiimgbtn.h"
#include "elements/widgets/thimainform.h"
#include "resources/resources.h"
#include "resources/skinlayoutqt.h"

#include <QImage>

namespace velmo {

namespace {

constexpr char kMinimizeHint[] = "Свернуть";
constexpr char kFloatOnHint[] = "Включить режим \"поплавок\"";
constexpr char kFloatOffHint[] = "Выключить режим \"поплавок\"";
constexpr char kCloseHint[] = "Закрыть";

// Pictures are drawn for the window's screen, at twice the size where pixels are dense, and
// decoded when first shown: a hover picture only when the pointer first comes over its button.
THIImgBtn &makeButton(ElementOwner &graph, THIMainForm &form, const layout::Button &button,
                      const char *hint)
{
    const qreal ratio = form.devicePixelRatio();
    return graph.make<THIImgBtn>(&form, layout::toQRect(button.place),
                                 skinPicture(button.picture, ratio),
                                 skinPicture(button.picture + 1, ratio), QString::fromUtf8(hint));
}

} // namespace

MainWindowControls::MainWindowControls(ElementOwner &graph, THIMainForm &form)
{
    form.setWindowIcon(programIcon());
    form.setBackground(bitmap(layout::kMainBackground, form.devicePixelRatio()));

    for (const KeypadButton &row : kKeypad)
        keypad.push_back({row, makeButton(graph, form, row.button, row.hint)});
    minimizeButton = &makeButton(graph, form, layout::kMinimize, kMinimizeHint);
    floatOnButton = &makeButton(graph, form, layout::kFloatOn, kFloatOnHint);
    floatOffButton = &makeButton(graph, form, layout::kFloatOff, kFloatOffHint);
    closeButton = &makeButton(graph, form, layout::kClose, kCloseHint);
    // Float mode starts off: the button that switches it on is the one seen.
    floatOnButton->raise();

    expressionLine = &graph.make<THIEdit>(&form, layout::toQRect(layout::kExpressionLine));
}

} // namespace velmo
