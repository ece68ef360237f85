#include "mainwindow/windowcontrols.h"

#include "elements/core/elementowner.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thiimgbtn.h"
#include "elements/widgets/thimainform.h"
#include "resources/resources.h"
#include "resources/skinlayoutqt.h"

#include <QImage>
#include <QPixmap>

namespace velmo {

namespace {

constexpr char kMinimizeHint[] = "Свернуть";
constexpr char kFloatOnHint[] = "Включить режим \"поплавок\"";
constexpr char kFloatOffHint[] = "Выключить режим \"поплавок\"";
constexpr char kCloseHint[] = "Закрыть";

QPixmap picture(int number)
{
    return QPixmap(bitmapPath(number));
}

THIImgBtn &makeButton(ElementOwner &graph, THIMainForm &form, const layout::Button &button,
                      const char *hint)
{
    return graph.make<THIImgBtn>(&form, layout::toQRect(button.place), picture(button.picture),
                                 picture(button.picture + 1), QString::fromUtf8(hint));
}

} // namespace

MainWindowControls::MainWindowControls(ElementOwner &graph, THIMainForm &form)
{
    form.setWindowIcon(programIcon());
    form.setBackground(QImage(bitmapPath(layout::kMainBackground)));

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
