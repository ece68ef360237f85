// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/eventgate.h"
#include "elements/core/startuplist.h"
#include "elements/widgets/fontsetup.h"
#include "elements/widgets/qtservices.h"
#include "elements/widgets/thimainform.h"
#include "elements/widgets/toolkittranslation.h"
#include "elements/widgets/uitext.h"
#include "mainwindow/mainwindowgraph.h"
#include "mainwindow/platformchoice.h"
#include "mainwindow/selftest.h"
#include "mainwindow/startswitch.h"
#include "velmo_identity.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>

#include <cstdio>
#include <optional>

namespace {

struct Options
{
    std::optional<QString> answer; ///< printed instead of starting, for --help and --version
    std::optional<QString> selfTestKeys;
    bool reportAtExit = false;
    QString language; ///< as asked on the command line; empty when not asked
};

struct Parser
{
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption language {
        QStringLiteral("language"),
        velmo::uiText(QT_TRANSLATE_NOOP("velmo", "Язык окна на этот запуск: ru или en.")),
        QStringLiteral("ru|en")};
    QCommandLineOption selfTest {QStringLiteral("self-test"),
                                 QStringLiteral("Type <keys>, report what the window shows, quit."),
                                 QStringLiteral("keys")};
    QCommandLineOption reportAtExit {
        QStringLiteral("report-at-exit"),
        QStringLiteral("Report what the window shows when it closes.")};

    Parser()
        : help(parser.addHelpOption())
        , version(parser.addVersionOption())
    {
        // Qt's own options (-platform, -reverse...) are single-dash words; they must not read as
        // bundles of one-letter options.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(velmo::uiText(QT_TRANSLATE_NOOP(
            "velmo", "Velmo калькулятор+, настольный калькулятор для набранных выражений.")));
        parser.addOption(language);
        selfTest.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(selfTest);
        reportAtExit.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(reportAtExit);
        parser.addPositionalArgument(
            QStringLiteral("/ih"),
            velmo::uiText(QT_TRANSLATE_NOOP("velmo",
                                            "Первым аргументом: показать окно с именем "
                                            "создателя вместо калькулятора.")),
            QStringLiteral("[/ih]"));
    }
};

QStringList argumentList(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// The language of the run: the command line's choice, else VELMO_LANGUAGE's, else the desktop's.
// Nothing is saved: the next run chooses afresh.
velmo::UiLanguage runLanguage(const QString &asked)
{
    const QString requested =
        velmo::languageNamed(asked) ? asked : qEnvironmentVariable("VELMO_LANGUAGE");
    return velmo::chooseLanguage(QLocale::system().uiLanguages(), requested);
}

// Read before the application object exists, so that --help and --version work without a
// display and touch no window system. Options the calculator does not know are Qt's to judge,
// so errors are not ours to report.
Options readOptions(int argc, char *argv[])
{
    const QStringList arguments = argumentList(argc, argv);
    Options options;
    Parser first;
    first.parser.parse(arguments);
    options.language = first.parser.value(first.language);
    if (first.parser.isSet(first.selfTest))
        options.selfTestKeys = first.parser.value(first.selfTest);
    if (first.parser.isSet(first.help) || first.parser.isSet(QStringLiteral("help-all"))) {
        // The usage line names the program as the core application has it; no window system is
        // involved. The texts are read again now that they can be translated.
        QCoreApplication core(argc, argv);
        const velmo::UiLanguage language = runLanguage(options.language);
        velmo::installTextTranslation(language);
        if (language == velmo::UiLanguage::Russian)
            velmo::installToolkitTranslation();
        Parser translated;
        translated.parser.parse(arguments);
        options.answer = translated.parser.helpText();
    } else if (first.parser.isSet(first.version))
        options.answer = QStringLiteral("velmo %1\n").arg(QCoreApplication::applicationVersion());
    options.reportAtExit = first.parser.isSet(first.reportAtExit);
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
    const velmo::UiLanguage language = runLanguage(options.language);
    velmo::setUiLanguage(language);
    // Without a translation file the texts stay as written; the calculator works the same.
    velmo::installTextTranslation(language);
    if (language == velmo::UiLanguage::Russian)
        velmo::installToolkitTranslation();

    if (infoBox) {
        velmo::showInfoBox();
        return 0;
    }

    // The window first shows no text: the fonts come in once it is drawn, unless a text is
    // measured before that.
    velmo::deferCalculatorFonts();
    velmo::MainWindowGraph graph;
    graph.form.afterFirstPaint(velmo::ensureCalculatorFonts);
    velmo::EventGate::open();
    velmo::StartupList::run();
    if (options.selfTestKeys)
        velmo::startSelfTest(*options.selfTestKeys);
    if (options.reportAtExit)
        velmo::reportAtExit();
    return application.exec();
}
