// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/windowcontrols.h"

#include "elements/core/elementowner.h"
#include "elements/widgets/lazypixmap.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thiimgbtn.h"
#include "elements/widgets/thimainform.h"
#include "elements/widgets/uitext.h"
#include "resources/resources.h"
#include "resources/skinlayoutqt.h"

#include <QImage>

namespace velmo {

namespace {

/// A title button: its place and pictures, its name for a screen reader and its hint.
struct TitleButton
{
    layout::Button button;
    const char *name;
    const char *hint;
};

constexpr TitleButton kMinimize {layout::kMinimize, QT_TRANSLATE_NOOP("velmo", "свернуть"),
                                 QT_TRANSLATE_NOOP("velmo", "Свернуть")};
constexpr TitleButton kFloatOn {layout::kFloatOn, QT_TRANSLATE_NOOP("velmo", "поплавок: включить"),
                                QT_TRANSLATE_NOOP("velmo", "Включить режим \"поплавок\"")};
constexpr TitleButton kFloatOff {layout::kFloatOff,
                                 QT_TRANSLATE_NOOP("velmo", "поплавок: выключить"),
                                 QT_TRANSLATE_NOOP("velmo", "Выключить режим \"поплавок\"")};
constexpr TitleButton kClose {layout::kClose, QT_TRANSLATE_NOOP("velmo", "закрыть"),
                              QT_TRANSLATE_NOOP("velmo", "Закрыть")};

constexpr char kExpressionLineName[] = QT_TRANSLATE_NOOP("velmo", "Выражение");

// Pictures are drawn for the window's screen, at twice the size where pixels are dense, and
// decoded when first shown: a hover picture only when the pointer first comes over its button.
THIImgBtn &makeButton(ElementOwner &graph, THIMainForm &form, const layout::Button &button,
                      const char *name, const char *hint)
{
    const qreal ratio = form.devicePixelRatio();
    auto &made = graph.make<THIImgBtn>(&form, layout::toQRect(button.place),
                                       skinPicture(button.picture, ratio),
                                       skinPicture(button.picture + 1, ratio), uiText(hint));
    made.setAccessibleName(uiText(name));
    return made;
}

THIImgBtn &makeButton(ElementOwner &graph, THIMainForm &form, const TitleButton &title)
{
    return makeButton(graph, form, title.button, title.name, title.hint);
}

} // namespace

MainWindowControls::MainWindowControls(ElementOwner &graph, THIMainForm &form)
{
    // Handing the icon's pictures to the window system takes longer than drawing the window.
    form.afterFirstPaint([&form] { form.setWindowIcon(programIcon()); });
    form.setBackground(bitmap(layout::kMainBackground, form.devicePixelRatio()));

    for (const KeypadButton &row : kKeypad)
        keypad.push_back({row, makeButton(graph, form, row.button, row.name, row.hint)});
    minimizeButton = &makeButton(graph, form, kMinimize);
    floatOnButton = &makeButton(graph, form, kFloatOn);
    floatOffButton = &makeButton(graph, form, kFloatOff);
    closeButton = &makeButton(graph, form, kClose);
    // Float mode starts off: the button that switches it on is the one seen.
    floatOnButton->raise();

    expressionLine = &graph.make<THIEdit>(&form, layout::toQRect(layout::kExpressionLine));
    expressionLine->setAccessibleName(uiText(kExpressionLineName));
    // Keys typed at once go into the line, also after a dialog that delivered a piece closes.
    form.setHomeControl(expressionLine);
}

} // namespace velmo
