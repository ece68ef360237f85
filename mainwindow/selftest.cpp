// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/selftest.h"

#include "archive/archivelistview.h"
#include "elements/widgets/lineedit/lineeditor.h"
#include "elements/widgets/thimainform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace velmo {

namespace {

constexpr int kPollMilliseconds = 50;
constexpr int kShowTimeoutMilliseconds = 20000;
// Time for the evaluation's events to settle before the line is read.
constexpr int kSettleMilliseconds = 300;

void report(const char *name, const QString &value)
{
    std::printf("%s: %s\n", name, value.toUtf8().constData());
    std::fflush(stdout);
}

QWidget *shownMainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowHandle() && widget->windowHandle()->isExposed())
            return widget;
    }
    return nullptr;
}

// Keys go to the native window, as the window system delivers them: it hands them on to the
// control with the focus.
void sendKey(QWindow &window, QChar character)
{
    const bool enter = character == u'\n';
    const int key = enter ? int(Qt::Key_Return) : int(character.toUpper().unicode());
    const QString text = enter ? QStringLiteral("\r") : QString(character);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&window, &release);
}

void reportContents(const QWidget &window)
{
    report("title", window.windowTitle());
    if (const auto *line = window.findChild<LineEditor *>())
        report("line", line->text());
    // The archive's entries in list order, a line break inside one shown as "\n".
    if (const auto *archive = window.findChild<ArchiveListView *>()) {
        const QAbstractItemModel *entries = archive->model();
        for (int row = 0; entries && row < entries->rowCount(); ++row)
            report("archive",
                   entries->index(row, 0).data().toString().replace(u'\n', QStringLiteral("\\n")));
    }
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        if (!control->isVisibleTo(&window))
            continue;
        if (!control->accessibleName().isEmpty())
            report("control", control->accessibleName());
        // A control's tooltip is its description.
        if (!control->accessibleDescription().isEmpty())
            report("description", control->accessibleDescription());
    }
}

void reportAndClose(QWidget &window)
{
    reportContents(window);
    window.close();
}

} // namespace

void startSelfTest(const QString &keys)
{
    auto *poll = new QTimer(qApp);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, clock, keys] {
        QWidget *window = shownMainWindow();
        if (!window) {
            if (clock.elapsed() < kShowTimeoutMilliseconds)
                return;
            report("window", QStringLiteral("not shown"));
            QCoreApplication::exit(1);
        } else {
            report("platform", QGuiApplication::platformName());
            report("window",
                   QStringLiteral("shown %1x%2").arg(window->width()).arg(window->height()));
            for (QChar character : keys)
                sendKey(*window->windowHandle(), character);
            QTimer::singleShot(kSettleMilliseconds, window, [window] { reportAndClose(*window); });
        }
        poll->stop();
        poll->deleteLater();
    });
    poll->start(kPollMilliseconds);
}

void reportAtExit()
{
    // The main window is hidden by now but still whole: the graph goes only after the event loop.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
        report("platform", QGuiApplication::platformName());
        if (const THIMainForm *window = THIMainForm::mainForm())
            reportContents(*window);
    });
}

} // namespace velmo
