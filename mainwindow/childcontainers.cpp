// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/childcontainers.h"

#include "archive/archiveports.h"
#include "archive/tclasschildscrollbox_2efd370.h"
#include "dialogs/about/tclasschildform_312f320.h"
#include "dialogs/baseconversion/tclasschildform_33245f0.h"
#include "dialogs/bitoperations/tclasschildform_33241d0.h"
#include "dialogs/dialogports.h"
#include "dialogs/extrafunctions/tclasschildform_2efdfd0.h"
#include "dialogs/legend/tclasschildform_312f3d0.h"
#include "dialogs/power/tclasschildform_2efd6e0.h"
#include "dialogs/root/tclasschildform_2efda50.h"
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
    return &graph.make<THIMultiElement>(portCountsOf<Ports>(), Dialog::factory(owner));
}

} // namespace

ChildContainers::ChildContainers(ElementOwner &graph, THIMainForm &form)
    : archive(&graph.make<THIMultiElement>(portCountsOf<ArchivePorts>(),
                                           TClassChildScrollBox_2EFD370::factory(&form)))
    , powerDialog(dialogContainer<PowerDialogPorts, TClassChildForm_2EFD6E0>(graph, form))
    , rootDialog(dialogContainer<RootDialogPorts, TClassChildForm_2EFDA50>(graph, form))
    , extraFunctionsDialog(
          dialogContainer<ExtraFunctionsDialogPorts, TClassChildForm_2EFDFD0>(graph, form))
    , aboutDialog(dialogContainer<AboutDialogPorts, TClassChildForm_312F320>(graph, form))
    , legendDialog(dialogContainer<LegendDialogPorts, TClassChildForm_312F3D0>(graph, form))
    , bitOperationsDialog(
          dialogContainer<BitOperationsDialogPorts, TClassChildForm_33241D0>(graph, form))
    , baseConversionDialog(
          dialogContainer<BaseConversionDialogPorts, TClassChildForm_33245F0>(graph, form))
{ }

void ChildContainers::createChildren() const
{
    for (THIMultiElement *container :
         {archive, powerDialog, rootDialog, extraFunctionsDialog, aboutDialog, legendDialog,
          bitOperationsDialog, baseConversionDialog})
        container->createChild();
}

} // namespace velmo
