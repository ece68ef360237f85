// SPDX-License-Identifier: GPL-3.0-or-later
// A long paste as a user meets it: the main window's graph, started as the program starts it, on
// the X platform with the calculator's fonts. Five megabytes go onto the system clipboard and in
// with Ctrl+V, into the expression line and into the conversion dialog's number field; then one
// key is typed at the end of that text; and the word steps and a double click in one word of five
// million digits. Every figure runs until the window has painted the change
// and no event is left, and the memory the long text costs is reported beside it.

#include "archive/archivemodel.h"
#include "archive/archivepanel.h"
#include "archive/archiveports.h"
#include "archive/thiarchivelistbox.h"
#include "dialogs/dialoggraph.h"
#include "dialogs/dialogports.h"
#include "elements/core/eventgate.h"
#include "elements/core/startuplist.h"
#include "elements/core/thimultielement.h"
#include "elements/widgets/fontsetup.h"
#include "elements/widgets/qtservices.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/toolkittranslation.h"
#include "mainwindow/mainwindowgraph.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr qsizetype kPasted = 5 * 1024 * 1024;

// "1+1+…": an expression, as a user would paste one, of `kPasted` characters.
QString longSum()
{
    QString sum;
    sum.reserve(kPasted);
    while (sum.size() < kPasted)
        sum += QStringLiteral("1+");
    sum.truncate(kPasted);
    return sum;
}

// The resident memory of the process, in bytes.
double residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() * 1024;
    }
    return 0;
}

class Calculator
{
public:
    Calculator()
    {
        velmo::installCalculatorFonts();
        m_graph = std::make_unique<velmo::MainWindowGraph>();
        velmo::EventGate::open();
        velmo::StartupList::run();
        settle();
    }
    ~Calculator()
    {
        velmo::EventGate::close();
        m_graph.reset();
    }

    velmo::THIEdit &line() { return *m_graph->controls.expressionLine; }
    void clearArchive()
    {
        m_graph->containers.archive->input(velmo::ArchivePorts::clear)(velmo::TData());
    }
    const velmo::ArchiveModel &archive()
    {
        return static_cast<velmo::ArchivePanel *>(m_graph->containers.archive->child())
            ->list()
            .entries();
    }

    // The conversion dialog, opened as its menu item opens it; its number field has the focus.
    velmo::THIEdit &openConversionNumberField()
    {
        velmo::THIMultiElement *container = m_graph->containers.baseConversionDialog;
        container->input(velmo::DialogPorts::open)(velmo::TData());
        settle();
        QWidget &form = static_cast<velmo::DialogGraph *>(container->child())->form();
        for (velmo::THIEdit *field : form.findChildren<velmo::THIEdit *>()) {
            if (field->accessibleName() == QStringLiteral("Число:"))
                return *field;
        }
        std::fprintf(stderr, "the conversion dialog has no number field\n");
        std::abort();
    }

    // A key as the X server delivers it: to the window, which hands it to the focused field.
    static void press(QWidget &field, int key, const QString &text,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWindow *window = field.window()->windowHandle();
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(window, &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(window, &up);
    }

    // Until the change is painted and handed to the X server, and no event is left.
    static void settle(QWidget *window = nullptr)
    {
        QApplication::processEvents();
        if (window)
            window->repaint();
        QApplication::processEvents();
    }

private:
    std::unique_ptr<velmo::MainWindowGraph> m_graph;
};

// Made at the first benchmark and freed before the application object.
std::unique_ptr<Calculator> running;

Calculator &calculator()
{
    if (!running)
        running = std::make_unique<Calculator>();
    return *running;
}

// The user has clicked into the field: its window is the active one and the field has the focus,
// so keys are the field's own and not the main window's key dispatcher's.
bool focusOn(velmo::THIEdit &field)
{
    field.window()->activateWindow();
    field.setFocus();
    for (int round = 0; round < 500 && !field.hasFocus(); ++round) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        field.window()->activateWindow();
        field.setFocus();
    }
    return field.hasFocus();
}

// The memory held now, and what it grew by since `before`, per pasted character.
void reportMemory(benchmark::State &state, double before)
{
    const double resident = residentBytes();
    state.counters["rss_MB"] = resident / (1024.0 * 1024.0);
    state.counters["extra_bytes_per_char"] = (resident - before) / kPasted;
}

void report(benchmark::State &state, velmo::THIEdit &field, double before)
{
    if (field.text().size() < kPasted)
        state.SkipWithError("the field should hold the whole pasted text");
    state.counters["text_chars"] = static_cast<double>(field.text().size());
    reportMemory(state, before);
}

void pasteInto(benchmark::State &state, velmo::THIEdit &field)
{
    QApplication::clipboard()->setText(longSum());
    if (!focusOn(field))
        state.SkipWithError("the field should get the focus");
    field.setText(QString());
    Calculator::settle(field.window());
    const double before = residentBytes();
    for (auto _ : state) {
        state.PauseTiming();
        field.setText(QString());
        Calculator::settle(field.window());
        state.ResumeTiming();
        Calculator::press(field, Qt::Key_V, QString(), Qt::ControlModifier);
        Calculator::settle(field.window());
    }
    report(state, field, before);
}

void typeAtTheEnd(benchmark::State &state, velmo::THIEdit &field)
{
    QApplication::clipboard()->setText(longSum());
    if (!focusOn(field))
        state.SkipWithError("the field should get the focus");
    const double before = residentBytes();
    field.setText(QString());
    Calculator::press(field, Qt::Key_V, QString(), Qt::ControlModifier);
    Calculator::settle(field.window());
    for (auto _ : state) {
        Calculator::press(field, Qt::Key_7, QStringLiteral("7"));
        Calculator::settle(field.window());
        state.PauseTiming();
        if (!field.text().endsWith(QLatin1Char('7')))
            state.SkipWithError("the key should land at the end of the text");
        Calculator::press(field, Qt::Key_Backspace, QString());
        Calculator::settle(field.window());
        state.ResumeTiming();
    }
    report(state, field, before);
}

void pasteIntoTheLine(benchmark::State &state)
{
    pasteInto(state, calculator().line());
    state.SetLabel("Ctrl+V of 5 MB into the expression line until painted and idle");
}

void keyAtTheEndOfTheLine(benchmark::State &state)
{
    typeAtTheEnd(state, calculator().line());
    state.SetLabel("a key after 5 MB in the expression line until painted");
}

void enterOnTheLongLine(benchmark::State &state)
{
    velmo::THIEdit &line = calculator().line();
    const QString expression = longSum() + QLatin1Char('1');
    if (!focusOn(line))
        state.SkipWithError("the line should get the focus");
    const double before = residentBytes();
    for (auto _ : state) {
        state.PauseTiming();
        calculator().clearArchive();
        line.setText(expression);
        Calculator::settle(line.window());
        state.ResumeTiming();
        Calculator::press(line, Qt::Key_Return, QStringLiteral("\r"));
        Calculator::settle(line.window());
    }
    const QString sum = QString::number(expression.size() / 2 + 1);
    if (line.text() != sum)
        state.SkipWithError("the line should show the sum");
    const velmo::ArchiveModel &archive = calculator().archive();
    if (archive.rowCount() != 1 || archive.text(0) != expression + QLatin1Char('=') + sum)
        state.SkipWithError("the archive should hold the whole equality");
    reportMemory(state, before);
    state.SetLabel("Enter on 5 MB until the result and the archived equality are painted");
}

void pasteIntoADialogField(benchmark::State &state)
{
    pasteInto(state, calculator().openConversionNumberField());
    state.SetLabel("Ctrl+V of 5 MB into the conversion dialog's number field");
}

void keyAtTheEndOfADialogField(benchmark::State &state)
{
    typeAtTheEnd(state, calculator().openConversionNumberField());
    state.SetLabel("a key after 5 MB in the conversion dialog's number field");
}

// Five megabytes of one digit: a single word, which every word step and a double click in its
// middle must cross from end to end.
QString oneLongWord()
{
    return QString(kPasted, QLatin1Char('7'));
}

// `act` on the line holding one long word with the caret at `caret`, until painted and idle.
template<typename Act> void stepInTheLongWord(benchmark::State &state, qsizetype caret, Act act)
{
    velmo::THIEdit &line = calculator().line();
    if (!focusOn(line))
        state.SkipWithError("the line should get the focus");
    const QString word = oneLongWord();
    for (auto _ : state) {
        state.PauseTiming();
        if (line.text() != word)
            line.setText(word);
        line.setCursorPosition(static_cast<int>(caret));
        Calculator::settle(line.window());
        state.ResumeTiming();
        act(line);
        Calculator::settle(line.window());
    }
}

void wordLeftInALongWord(benchmark::State &state)
{
    stepInTheLongWord(state, kPasted, [](velmo::THIEdit &line) {
        Calculator::press(line, Qt::Key_Left, QString(), Qt::ControlModifier);
    });
    if (calculator().line().cursorPosition() != 0)
        state.SkipWithError("Ctrl+Left should cross the whole word");
    state.SetLabel("Ctrl+Left at the end of 5 MB of one digit until painted");
}

void wordRightInALongWord(benchmark::State &state)
{
    stepInTheLongWord(state, 0, [](velmo::THIEdit &line) {
        Calculator::press(line, Qt::Key_Right, QString(), Qt::ControlModifier);
    });
    if (calculator().line().cursorPosition() != kPasted)
        state.SkipWithError("Ctrl+Right should cross the whole word");
    state.SetLabel("Ctrl+Right at the start of 5 MB of one digit until painted");
}

void wordDeleteInALongWord(benchmark::State &state)
{
    stepInTheLongWord(state, kPasted / 2, [](velmo::THIEdit &line) {
        Calculator::press(line, Qt::Key_Delete, QString(), Qt::ControlModifier);
    });
    if (calculator().line().text().size() != kPasted / 2)
        state.SkipWithError("Ctrl+Delete should take the rest of the word");
    state.SetLabel("Ctrl+Delete in the middle of 5 MB of one digit until painted");
}

void doubleClickInALongWord(benchmark::State &state)
{
    stepInTheLongWord(state, kPasted / 2, [](velmo::THIEdit &line) {
        const QPoint middle = line.rect().center();
        QWindow *window = line.window()->windowHandle();
        const QPointF at = line.mapTo(line.window(), middle);
        const QPointF global = line.mapToGlobal(middle);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                        QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, at, global, Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(window, &event);
        }
    });
    if (calculator().line().selectedText().size() != kPasted)
        state.SkipWithError("a double click should select the whole word");
    state.SetLabel("a double click in the middle of 5 MB of one digit until painted");
}

BENCHMARK(pasteIntoTheLine)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(keyAtTheEndOfTheLine)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();
BENCHMARK(enterOnTheLongLine)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(wordLeftInALongWord)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(wordRightInALongWord)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(wordDeleteInALongWord)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(doubleClickInALongWord)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(pasteIntoADialogField)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(keyAtTheEndOfADialogField)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

} // namespace

int main(int argc, char *argv[])
{
    // The path users meet: the X platform with real fonts, never the offscreen one.
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication application(argc, argv);
    velmo::installQtServices();
    velmo::installToolkitTranslation();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    running.reset();
    return 0;
}
