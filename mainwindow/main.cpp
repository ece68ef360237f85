// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/eventgate.h"
#include "elements/core/startuplist.h"
#include "elements/widgets/fontsetup.h"
#include "elements/widgets/qtservices.h"
#include "elements/widgets/toolkittranslation.h"
#include "mainwindow/mainwindowgraph.h"
#include "mainwindow/platformchoice.h"
#include "mainwindow/selftest.h"
#include "mainwindow/startswitch.h"
#include "velmo_identity.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <optional>

namespace {

struct Options
{
    std::optional<QString> answer; ///< printed instead of starting, for --help and --version
    std::optional<QString> selfTestKeys;
    bool reportAtExit = false;
};

// Read before the application object exists, so that --help and --version work without a
// display and touch no window system.
Options readOptions(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    // Qt's own options (-platform, -reverse...) are single-dash words; they must not read as
    // bundles of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Velmo калькулятор+, a desktop calculator for typed expressions."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    QCommandLineOption selfTest(QStringLiteral("self-test"),
                                QStringLiteral("Type <keys>, report what the window shows, quit."),
                                QStringLiteral("keys"));
    selfTest.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(selfTest);
    QCommandLineOption reportAtExit(QStringLiteral("report-at-exit"),
                                    QStringLiteral("Report what the window shows when it closes."));
    reportAtExit.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(reportAtExit);
    parser.addPositionalArgument(
        QStringLiteral("/ih"),
        QStringLiteral("As the first argument: show a box naming the maker instead of the "
                       "calculator."),
        QStringLiteral("[/ih]"));
    // Options the calculator does not know are Qt's to judge, so errors are not ours to report.
    parser.parse(arguments);

    Options options;
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // The usage line names the program as the core application has it; no window system is
        // involved.
        QCoreApplication core(argc, argv);
        options.answer = parser.helpText();
    } else if (parser.isSet(version))
        options.answer = QStringLiteral("velmo %1\n").arg(QCoreApplication::applicationVersion());
    if (parser.isSet(selfTest))
        options.selfTestKeys = parser.value(selfTest);
    options.reportAtExit = parser.isSet(reportAtExit);
    return options;
}

} // namespace

int main(int argc, char *argv[])
{
    // The name and the desktop id let the desktop match the window to its menu entry and icon;
    // no display name is set, since Qt would append it to the window caption.
    QApplication::setApplicationName(QStringLiteral("velmo"));
    QApplication::setApplicationVersion(QString::fromLatin1(velmo::kVersion));
    QApplication::setDesktopFileName(QString::fromLatin1(velmo::kDesktopId));

    const Options options = readOptions(argc, argv);
    if (options.answer) {
        std::fputs(options.answer->toLocal8Bit().constData(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }

    // The skin is painted with plain pixmaps: loading an OpenGL stack would only cost start-up
    // time and memory.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");

    // Read before the application object takes its own options out of the command line.
    const bool infoBox = velmo::asksForInfoBox(argc, argv);

    velmo::choosePlatform(argc, argv);
    QApplication application(argc, argv);
    velmo::forgetPlatformChoice();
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
    if (options.selfTestKeys)
        velmo::startSelfTest(*options.selfTestKeys);
    if (options.reportAtExit)
        velmo::reportAtExit();
    return application.exec();
}
