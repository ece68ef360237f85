// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/baseconversion/baseconversiongraph.h"

#include "dialogs/baseconversion/thibaseconversion.h"
#include "elements/core/link.h"
#include "elements/core/thieditmulti.h"

namespace velmo {

// Wires the inside of the container: the convert event runs the element, which asks for its three
// texts through the interface and sends the result out by the same way.
BaseConversionGraph::BaseConversionGraph(THIMultiElement &container)
    : TClassMultiBase(container)
{
    THIEditMulti &edit = makeInterface();
    auto &conversion = make<THIBaseConversion>();

    link(edit.received(BaseConversionPorts::convert), conversion.run);
    // The asking side comes first and the source second, the reverse of the direction in which the
    // text travels.
    pull(conversion.number, edit.data(BaseConversionPorts::number));
    pull(conversion.sourceAlphabet, edit.data(BaseConversionPorts::sourceAlphabet));
    pull(conversion.targetAlphabet, edit.data(BaseConversionPorts::targetAlphabet));
    link(conversion.result, edit.send(BaseConversionPorts::converted));
}

THIMultiElement &BaseConversionGraph::makeContainer(ElementOwner &graph)
{
    // The port counts come from the same struct whose enumerators index the ports, so both sides
    // agree.
    return graph.make<THIMultiElement>(portCountsOf<BaseConversionPorts>(),
                                       THIMultiElement::childOf<BaseConversionGraph>(),
                                       ChildLife::OnDemand);
}

} // namespace velmo
