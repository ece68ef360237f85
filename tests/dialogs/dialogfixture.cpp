// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/dialogs/dialogfixture.h"

#include "dialogs/about/tclasschildform_312f320.h"
#include "dialogs/baseconversion/tclasschildform_33245f0.h"
#include "dialogs/bitoperations/tclasschildform_33241d0.h"
#include "dialogs/extrafunctions/tclasschildform_2efdfd0.h"
#include "dialogs/legend/tclasschildform_312f3d0.h"
#include "dialogs/power/tclasschildform_2efd6e0.h"
#include "dialogs/root/tclasschildform_2efda50.h"
#include "elements/core/thimultielement.h"

#include <QTest>

namespace velmo {

DialogGraph &DialogFixture::dialogOf(THIMultiElement *container)
{
    return *static_cast<DialogGraph *>(container->child());
}

std::vector<THIMultiElement *> DialogFixture::dialogContainers()
{
    TClassMainForm_3237170 &g = graph();
    return {g.containers.powerDialog,          g.containers.rootDialog,
            g.containers.extraFunctionsDialog, g.containers.aboutDialog,
            g.containers.legendDialog,         g.containers.bitOperationsDialog,
            g.containers.baseConversionDialog};
}

TClassChildForm_2EFD6E0 &DialogFixture::power()
{
    return static_cast<TClassChildForm_2EFD6E0 &>(dialogOf(graph().containers.powerDialog));
}

TClassChildForm_2EFDA50 &DialogFixture::root()
{
    return static_cast<TClassChildForm_2EFDA50 &>(dialogOf(graph().containers.rootDialog));
}

TClassChildForm_2EFDFD0 &DialogFixture::extraFunctions()
{
    return static_cast<TClassChildForm_2EFDFD0 &>(
        dialogOf(graph().containers.extraFunctionsDialog));
}

TClassChildForm_33241D0 &DialogFixture::bitOperations()
{
    return static_cast<TClassChildForm_33241D0 &>(dialogOf(graph().containers.bitOperationsDialog));
}

TClassChildForm_33245F0 &DialogFixture::baseConversion()
{
    return static_cast<TClassChildForm_33245F0 &>(
        dialogOf(graph().containers.baseConversionDialog));
}

TClassChildForm_312F320 &DialogFixture::about()
{
    return static_cast<TClassChildForm_312F320 &>(dialogOf(graph().containers.aboutDialog));
}

TClassChildForm_312F3D0 &DialogFixture::legend()
{
    return static_cast<TClassChildForm_312F3D0 &>(dialogOf(graph().containers.legendDialog));
}

void DialogFixture::open(THIMultiElement *container)
{
    container->input(DialogPorts::open)(TData());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialogOf(container).form()));
}

void DialogFixture::typeInDialog(THIMultiElement *container, int key)
{
    QTest::keyClick(dialogOf(container).form().windowHandle(), static_cast<Qt::Key>(key));
}

void DialogFixture::waitForMainWindow()
{
    EXPECT_TRUE(QTest::qWaitForWindowActive(&graph().form));
}

} // namespace velmo
