// SPDX-License-Identifier: GPL-3.0-or-later
// The archive benchmarks need an application object: the panel is made of real widgets. They run
// on the X platform with the calculator's fonts, the path users meet (run them on an X server,
// e.g. under xvfb-run); the offscreen platform would lay out no glyphs worth measuring.
#include "elements/widgets/fontsetup.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    velmo::installCalculatorFonts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
