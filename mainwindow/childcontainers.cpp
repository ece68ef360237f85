#include "mainwindow/childcontainers.h"

#include "archive/archiveports.h"
#include "archive/tclasschildscrollbox_2efd370.h"
#include "dialogs/dialogports.h"
#include "elements/core/elementowner.h"
#include "elements/core/thimultielement.h"

namespace velmo {

namespace {

// Each dialog container forwards its open input to a dialog graph once one is built into it;
// until then opening one does nothing.
template<class Ports> THIMultiElement *dialogContainer(ElementOwner &graph)
{
    return &graph.make<THIMultiElement>(portCountsOf<Ports>(), THIMultiElement::ChildFactory());
}

} // namespace

ChildContainers::ChildContainers(ElementOwner &graph, QWidget *host)
    : archive(&graph.make<THIMultiElement>(portCountsOf<ArchivePorts>(),
                                           TClassChildScrollBox_2EFD370::factory(host)))
    , powerDialog(dialogContainer<PowerDialogPorts>(graph))
    , rootDialog(dialogContainer<RootDialogPorts>(graph))
    , extraFunctionsDialog(dialogContainer<ExtraFunctionsDialogPorts>(graph))
    , aboutDialog(dialogContainer<AboutDialogPorts>(graph))
    , legendDialog(dialogContainer<LegendDialogPorts>(graph))
    , bitOperationsDialog(dialogContainer<BitOperationsDialogPorts>(graph))
    , baseConversionDialog(dialogContainer<BaseConversionDialogPorts>(graph))
{ }

void ChildContainers::createChildren() const
{
    for (THIMultiElement *container :
         {archive, powerDialog, rootDialog, extraFunctionsDialog, aboutDialog, legendDialog,
          bitOperationsDialog, baseConversionDialog})
        container->createChild();
}

} // namespace velmo
