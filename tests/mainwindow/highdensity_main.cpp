// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's graph on a screen with two device pixels per pixel, as under
// QT_SCALE_FACTOR=2 on a desktop at 200 %.
#include "elements/widgets/fontsetup.h"
#include "tests/support/testapplication.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    velmo::TestApplication application(argc, argv);
    velmo::installCalculatorFonts();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
