// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/dialoggraph.h"

#include "elements/core/link.h"
#include "elements/core/thicase.h"
#include "elements/core/thieditmulti.h"
#include "elements/core/thihub.h"
#include "elements/widgets/lazypixmap.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thiimage.h"
#include "elements/widgets/thiimgbtn.h"
#include "resources/resources.h"
#include "resources/skinlayoutqt.h"

namespace velmo {

namespace {

constexpr int kEnter = 13;
constexpr int kEscape = 27;

} // namespace

DialogGraph::DialogGraph(THIMultiElement &container, THIMainForm &owner,
                         const DialogWindowSettings &settings)
    : TClassMultiBase(container)
{
    const layout::DialogFrame &window = settings.window;
    m_form = &make<THIMainForm>(owner, QString::fromUtf8(settings.caption),
                                layout::toQSize(window.outer), settings.frame);
    m_form->setWindowIcon(owner.windowIcon());
    m_ports = &makeInterface();
    // Read when the dialog is first shown: nobody sees it before.
    m_background = &make<THIImage>(m_form, QRect(QPoint(0, 0), layout::toQSize(window.picture)),
                                   skinPicture(window.background, owner.devicePixelRatio()));

    link(m_ports->received(DialogPorts::open), m_form->open);
}

THIEdit &DialogGraph::makeField(const layout::Rect &place, const char *hint, const char *name)
{
    auto &field = make<THIEdit>(m_form, layout::toQRect(place), QString(), QString::fromUtf8(hint));
    field.setAccessibleName(QString::fromUtf8(name));
    return field;
}

THIImgBtn &DialogGraph::makeButton(const layout::Button &place, const char *hint, const char *name)
{
    const qreal ratio = m_form->devicePixelRatio();
    auto &button =
        make<THIImgBtn>(m_form, layout::toQRect(place.place), skinPicture(place.picture, ratio),
                        skinPicture(place.picture + 1, ratio), QString::fromUtf8(hint));
    button.setAccessibleName(QString::fromUtf8(name));
    return button;
}

void DialogGraph::makeOkCancelKeys(const InputPoint &ok)
{
    auto &keys = make<THIHub>(1, 2);
    auto &enter = make<THICase>(TData(kEnter));
    auto &escape = make<THICase>(TData(kEscape));
    link(m_form->keyPressed, keys.input(0));
    link(keys.output(0), enter.check);
    link(keys.output(1), escape.check);
    link(enter.matched, ok);
    link(escape.matched, m_form->closeWindow);
}

} // namespace velmo
