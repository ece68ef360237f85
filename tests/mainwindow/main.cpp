#include "tests/mainwindow/testapplication.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // The windows are driven for real, without a display, unless a platform was chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    velmo::TestApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
