// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/childcontainers.h"

#include "archive/archivepanel.h"
#include "archive/archiveports.h"
#include "dialogs/about/aboutdialog.h"
#include "dialogs/baseconversion/baseconversiondialog.h"
#include "dialogs/bitoperations/bitoperationsdialog.h"
#include "dialogs/dialoggraph.h"
#include "dialogs/dialogports.h"
#include "dialogs/extrafunctions/extrafunctionsdialog.h"
#include "dialogs/legend/legenddialog.h"
#include "dialogs/power/powerdialog.h"
#include "dialogs/root/rootdialog.h"
#include "elements/core/elementowner.h"
#include "elements/core/thimultielement.h"
#include "elements/widgets/thimainform.h"

namespace velmo {

namespace {

// Each dialog container forwards its open input to its dialog graph, built into it at the end
// and owned by the main window.
template<class Ports, class Dialog>
THIMultiElement *dialogContainer(ElementOwner &graph, THIMainForm &owner)
{
    // Ports sets the container's port counts and Dialog the graph built behind them, so both
    // arguments must belong to the same dialog.
    return &graph.make<THIMultiElement>(portCountsOf<Ports>(),
                                        DialogGraph::factoryOf<Dialog>(owner));
}

} // namespace

// Members are initialized in the order the struct declares them, whatever the order of this list,
// so moving a declaration in the header changes the creation order. The children are not requested
// here: the containers come first, and createChildren() is a separate step.
ChildContainers::ChildContainers(ElementOwner &graph, THIMainForm &form)
    : archive(
        &graph.make<THIMultiElement>(portCountsOf<ArchivePorts>(), ArchivePanel::factory(&form)))
    , powerDialog(dialogContainer<PowerDialogPorts, PowerDialog>(graph, form))
    , rootDialog(dialogContainer<RootDialogPorts, RootDialog>(graph, form))
    , extraFunctionsDialog(
          dialogContainer<ExtraFunctionsDialogPorts, ExtraFunctionsDialog>(graph, form))
    , aboutDialog(dialogContainer<AboutDialogPorts, AboutDialog>(graph, form))
    , legendDialog(dialogContainer<LegendDialogPorts, LegendDialog>(graph, form))
    , bitOperationsDialog(
          dialogContainer<BitOperationsDialogPorts, BitOperationsDialog>(graph, form))
    , baseConversionDialog(
          dialogContainer<BaseConversionDialogPorts, BaseConversionDialog>(graph, form))
{ }

// This is const because it changes none of the struct's pointers, only the containers they point
// to.
void ChildContainers::createChildren() const
{
    // The list repeats the declaration order by hand. A container added to the struct must be
    // added here too, at the matching place, or this call will not build its child.
    for (THIMultiElement *container :
         {archive, powerDialog, rootDialog, extraFunctionsDialog, aboutDialog, legendDialog,
          bitOperationsDialog, baseConversionDialog})
        container->createChild();
}

} // namespace velmo
