// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/eventgate.h"
#include "elements/core/startuplist.h"
#include "elements/widgets/fontsetup.h"
#include "elements/widgets/qtservices.h"
#include "elements/widgets/toolkittranslation.h"
#include "mainwindow/mainwindowgraph.h"
#include "mainwindow/startswitch.h"
#include "velmo_identity.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The skin is painted with plain pixmaps: loading an OpenGL stack would only cost start-up
    // time and memory.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");

    // Read before the application object takes its own options out of the command line.
    const bool infoBox = velmo::asksForInfoBox(argc, argv);

    // The name and the desktop id let the desktop match the window to its menu entry and icon;
    // no display name is set, since Qt would append it to the window caption.
    QApplication::setApplicationName(QStringLiteral("velmo"));
    QApplication::setApplicationVersion(QString::fromLatin1(velmo::kVersion));
    QApplication::setDesktopFileName(QString::fromLatin1(velmo::kDesktopId));
    QApplication application(argc, argv);
    velmo::installQtServices();
    // Without the file the toolkit's few texts stay English; the calculator works the same.
    velmo::installToolkitTranslation();

    if (infoBox) {
        velmo::showInfoBox();
        return 0;
    }

    velmo::installCalculatorFonts();
    velmo::MainWindowGraph graph;
    velmo::EventGate::open();
    velmo::StartupList::run();
    return application.exec();
}
