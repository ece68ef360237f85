// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/baseconversion/baseconversiongraph.h"

#include "dialogs/baseconversion/thibaseconversion.h"
#include "elements/core/link.h"
#include "elements/core/thieditmulti.h"

namespace velmo {

BaseConversionGraph::BaseConversionGraph(THIMultiElement &container)
    : TClassMultiBase(container)
{
    THIEditMulti &edit = makeInterface();
    auto &conversion = make<THIBaseConversion>();

    link(edit.received(0), conversion.run);
    pull(conversion.number, edit.data(0));
    pull(conversion.sourceAlphabet, edit.data(1));
    pull(conversion.targetAlphabet, edit.data(2));
    link(conversion.result, edit.send(0));
}

THIMultiElement &BaseConversionGraph::makeContainer(ElementOwner &graph)
{
    return graph.make<THIMultiElement>(kInputCount, kOutputCount, kDataCount,
                                       THIMultiElement::childOf<BaseConversionGraph>(),
                                       ChildLife::OnDemand);
}

} // namespace velmo
