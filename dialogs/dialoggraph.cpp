#include "dialogs/dialoggraph.h"

#include "elements/core/link.h"
#include "elements/core/thicase.h"
#include "elements/core/thieditmulti.h"
#include "elements/core/thihub.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thiimage.h"
#include "elements/widgets/thiimgbtn.h"
#include "resources/resources.h"

namespace velmo {

namespace {

constexpr int kEnter = 13;
constexpr int kEscape = 27;

QRect rectOf(const dialoglayout::Box &box)
{
    return QRect(box.left, box.top, box.width, box.height);
}

} // namespace

DialogGraph::DialogGraph(THIMultiElement &container, THIMainForm &owner,
                         const DialogWindowSettings &settings)
    : TClassMultiBase(container)
{
    const dialoglayout::Window &window = settings.window;
    m_form = &make<THIMainForm>(owner, QString::fromUtf8(settings.caption),
                                QSize(window.outer.width, window.outer.height), settings.frame);
    m_form->setWindowIcon(owner.windowIcon());
    m_ports = &makeInterface();
    // Read when the dialog is first shown: nobody sees it before.
    m_background = &make<THIImage>(m_form, QRect(0, 0, window.picture.width, window.picture.height),
                                   bitmapPath(window.background));

    link(m_ports->received(0), m_form->open);
}

THIEdit &DialogGraph::makeField(const dialoglayout::Box &place, const char *hint)
{
    return make<THIEdit>(m_form, rectOf(place), QString(), QString::fromUtf8(hint));
}

THIImgBtn &DialogGraph::makeButton(const dialoglayout::ButtonPlace &place, const char *hint)
{
    return make<THIImgBtn>(m_form, rectOf(place.box), bitmapPath(place.picture),
                           bitmapPath(place.picture + 1), QString::fromUtf8(hint));
}

void DialogGraph::makeOkCancelKeys(const InputPoint &ok)
{
    auto &keys = make<THIHub>(1, 2);
    auto &enter = make<THICase>(TData(kEnter));
    auto &escape = make<THICase>(TData(kEscape));
    link(m_form->onKeyDown, keys.input(0));
    link(keys.output(0), enter.check);
    link(keys.output(1), escape.check);
    link(enter.matched, ok);
    link(escape.matched, m_form->closeWindow);
}

} // namespace velmo
