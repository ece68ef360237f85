// Latency of the main window as a user meets it, measured on the real graph under the offscreen
// platform: a key press until the expression line holds the new text, and one whole evaluation
// (Enter until the result is in the line and the equality in the archive).

#include "archive/archiveports.h"
#include "archive/tclasschildscrollbox_2efd370.h"
#include "archive/thiarchivelistbox.h"
#include "elements/core/eventgate.h"
#include "elements/core/startuplist.h"
#include "elements/core/thimultielement.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thiimgbtn.h"
#include "elements/widgets/thimainform.h"
#include "mainwindow/tclassmainform_3237170.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using velmo::TClassMainForm_3237170;

/// The main graph, started as the program starts it, with a keypad button holding the focus so
/// that keys go through the key dispatcher.
struct RunningCalculator
{
    RunningCalculator()
    {
        graph = std::make_unique<TClassMainForm_3237170>();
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

    void press(int key, const QString &text = QString())
    {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(graph->form.windowHandle(), &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(graph->form.windowHandle(), &up);
    }

    std::unique_ptr<TClassMainForm_3237170> graph;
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
    auto *panel = static_cast<velmo::TClassChildScrollBox_2EFD370 *>(
        calculator.graph->containers.archive->child());
    int archived = 0;
    for (auto _ : state) {
        state.PauseTiming();
        line.writeText(velmo::TData(std::string("12.5*(3+4)-sqrt(16)/2")));
        if (++archived == 1000) {
            calculator.graph->containers.archive->input(ArchivePorts::clear)();
            archived = 0;
        }
        state.ResumeTiming();
        calculator.press(Qt::Key_Return, QStringLiteral("\r"));
    }
    if (line.text() != QStringLiteral("85.5") || panel->list().entries().rowCount() == 0)
        state.SkipWithError("the evaluation should show 85.5 and archive the equality");
    state.SetLabel("Enter until the result and the equality are shown");
}

BENCHMARK(keyPressToLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(wholeEvaluation)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
