// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/dialogs/dialogfixture.h"

#include "dialogs/about/aboutdialog.h"
#include "dialogs/baseconversion/baseconversiondialog.h"
#include "dialogs/bitoperations/bitoperationsdialog.h"
#include "dialogs/extrafunctions/extrafunctionsdialog.h"
#include "dialogs/legend/legenddialog.h"
#include "dialogs/power/powerdialog.h"
#include "dialogs/root/rootdialog.h"
#include "elements/core/thimultielement.h"

#include <QTest>

namespace velmo {

// Reaches a dialog through the container that holds it, without making its controls, so tests can
// examine a dialog in its unopened state. The cast is unchecked: container must be one of those
// listed by dialogContainers().
DialogGraph &DialogFixture::dialogOf(THIMultiElement *container)
{
    return *static_cast<DialogGraph *>(container->child());
}

// Runs on each access through the typed accessors below, so makeControls() has to leave controls
// that already exist, and their contents, alone.
DialogGraph &DialogFixture::controlsOf(THIMultiElement *container)
{
    DialogGraph &dialog = dialogOf(container);
    dialog.makeControls();
    return dialog;
}

// The frame tests pair this list with their table of expected values by index, so both must keep
// the same order.
std::vector<THIMultiElement *> DialogFixture::dialogContainers()
{
    MainWindowGraph &g = graph();
    return {g.containers.powerDialog,          g.containers.rootDialog,
            g.containers.extraFunctionsDialog, g.containers.aboutDialog,
            g.containers.legendDialog,         g.containers.bitOperationsDialog,
            g.containers.baseConversionDialog};
}

// The downcast is unchecked and relies on this container holding a PowerDialog; the accessors
// below depend on the same pairing.
PowerDialog &DialogFixture::power()
{
    return static_cast<PowerDialog &>(controlsOf(graph().containers.powerDialog));
}

RootDialog &DialogFixture::root()
{
    return static_cast<RootDialog &>(controlsOf(graph().containers.rootDialog));
}

ExtraFunctionsDialog &DialogFixture::extraFunctions()
{
    return static_cast<ExtraFunctionsDialog &>(controlsOf(graph().containers.extraFunctionsDialog));
}

BitOperationsDialog &DialogFixture::bitOperations()
{
    return static_cast<BitOperationsDialog &>(controlsOf(graph().containers.bitOperationsDialog));
}

BaseConversionDialog &DialogFixture::baseConversion()
{
    return static_cast<BaseConversionDialog &>(controlsOf(graph().containers.baseConversionDialog));
}

AboutDialog &DialogFixture::about()
{
    return static_cast<AboutDialog &>(controlsOf(graph().containers.aboutDialog));
}

LegendDialog &DialogFixture::legend()
{
    return static_cast<LegendDialog &>(controlsOf(graph().containers.legendDialog));
}

void DialogFixture::open(THIMultiElement *container)
{
    // An empty TData opens the dialog, whereas an integer 0 would hide it. A failed wait is
    // recorded, but the test continues.
    container->input(DialogPorts::open)(TData());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialogOf(container).form()));
}

void DialogFixture::typeInDialog(THIMultiElement *container, int key)
{
    // A widget has no window handle until its native window exists, so the dialog must have been
    // opened before.
    QTest::keyClick(dialogOf(container).form().windowHandle(), static_cast<Qt::Key>(key));
}

void DialogFixture::waitForMainWindow()
{
    // Activation arrives asynchronously after a dialog hides, so tests wait here before they
    // reopen a dialog or check the focus.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&graph().form));
}

} // namespace velmo
