// SPDX-License-Identifier: GPL-3.0-or-later
// Latency of the main window as a user meets it, measured on the real graph on the X platform with
// the calculator's fonts (run it on an X server, e.g. under xvfb-run): a key press until the expression line holds the new text, and one whole evaluation
// (Enter until the result is in the line and the equality in the archive), also for a pasted
// expression of one megabyte.

#include "archive/archivepanel.h"
#include "archive/archiveports.h"
#include "archive/thiarchivelistbox.h"
#include "elements/core/eventgate.h"
#include "elements/core/startuplist.h"
#include "elements/core/thimultielement.h"
#include "elements/widgets/fontsetup.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thiimgbtn.h"
#include "elements/widgets/thimainform.h"
#include "mainwindow/mainwindowgraph.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using velmo::MainWindowGraph;

/// The main graph, started as the program starts it, with a keypad button holding the focus so
/// that keys go through the key dispatcher.
struct RunningCalculator
{
    RunningCalculator()
    {
        graph = std::make_unique<MainWindowGraph>();
        velmo::EventGate::open();
        velmo::StartupList::run();
        graph->controls.keypad.front().button.setFocus();
        QApplication::processEvents();
    }
    ~RunningCalculator()
    {
        velmo::EventGate::close();
        graph.reset();
    }

    void press(int key, const QString &text = QString(),
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(graph->form.windowHandle(), &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(graph->form.windowHandle(), &up);
    }

    std::unique_ptr<MainWindowGraph> graph;
};

void keyPressToLine(benchmark::State &state)
{
    RunningCalculator calculator;
    velmo::THIEdit &line = *calculator.graph->controls.expressionLine;
    // One iteration types a digit and takes it back, so the line keeps its length.
    for (auto _ : state) {
        calculator.press(Qt::Key_7, QStringLiteral("7"));
        calculator.press(Qt::Key_Backspace);
    }
    if (!line.text().isEmpty())
        state.SkipWithError("the line should be empty after each digit and Backspace");
    state.SetItemsProcessed(state.iterations() * 2);
    state.SetLabel("per item: one key press until the line shows it");
}

void wholeEvaluation(benchmark::State &state)
{
    RunningCalculator calculator;
    velmo::THIEdit &line = *calculator.graph->controls.expressionLine;
    auto *panel = static_cast<velmo::ArchivePanel *>(calculator.graph->containers.archive->child());
    int archived = 0;
    for (auto _ : state) {
        state.PauseTiming();
        line.writeText(velmo::TData(std::string("12.5*(3+4)-sqrt(16)/2")));
        if (++archived == 1000) {
            calculator.graph->containers.archive->input(velmo::ArchivePorts::clear)();
            archived = 0;
        }
        state.ResumeTiming();
        calculator.press(Qt::Key_Return, QStringLiteral("\r"));
    }
    if (line.text() != QStringLiteral("85.5") || panel->list().entries().rowCount() == 0)
        state.SkipWithError("the evaluation should show 85.5 and archive the equality");
    state.SetLabel("Enter until the result and the equality are shown");
}

// One megabyte of expression and a byte: 1+1+...+1, 500,001 ones.
std::string megabyteSum()
{
    std::string sum = "1";
    sum.reserve(1'000'001);
    while (sum.size() < 1'000'000)
        sum += "+1";
    return sum;
}

void pasteMegabyteToShown(benchmark::State &state)
{
    RunningCalculator calculator;
    velmo::THIEdit &line = *calculator.graph->controls.expressionLine;
    const std::string expression = megabyteSum();
    QApplication::clipboard()->setText(QString::fromStdString(expression));
    line.setFocus();
    for (auto _ : state) {
        state.PauseTiming();
        line.clear();
        QApplication::processEvents();
        state.ResumeTiming();
        calculator.press(Qt::Key_V, QString(), Qt::ControlModifier);
        line.repaint();
    }
    if (line.text().size() != static_cast<qsizetype>(expression.size()))
        state.SkipWithError("the line should hold the whole pasted text");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(expression.size()));
    state.SetLabel("Ctrl+V of 1 MB until the line is painted");
}

void evaluateMegabyteToShown(benchmark::State &state)
{
    RunningCalculator calculator;
    velmo::THIEdit &line = *calculator.graph->controls.expressionLine;
    const std::string expression = megabyteSum();
    for (auto _ : state) {
        state.PauseTiming();
        calculator.graph->containers.archive->input(velmo::ArchivePorts::clear)();
        line.writeText(velmo::TData(expression));
        QApplication::processEvents();
        state.ResumeTiming();
        calculator.press(Qt::Key_Return, QStringLiteral("\r"));
        calculator.graph->form.repaint();
    }
    if (line.text() != QStringLiteral("500001"))
        state.SkipWithError(
            ("the evaluation should show 500001, not " + line.text().left(40).toStdString())
                .c_str());
    state.SetLabel("Enter on 1 MB until the result and the equality are painted");
}

BENCHMARK(keyPressToLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(wholeEvaluation)->Unit(benchmark::kMicrosecond);
BENCHMARK(pasteMegabyteToShown)->Unit(benchmark::kMillisecond);
BENCHMARK(evaluateMegabyteToShown)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    // The path users meet: the X platform with real fonts, never the offscreen one, which lays
    // out no glyphs of its own worth measuring.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    velmo::installCalculatorFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
