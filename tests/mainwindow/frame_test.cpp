// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archivelistview.h"
#include "elements/core/eventgate.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thiimgbtn.h"
#include "elements/widgets/thimainform.h"
#include "elements/widgets/tooltipcontroller.h"
#include "tests/mainwindow/windowiconsizes.h"
#include "tests/support/maingraphfixture.h"
#include "tests/support/testapplication.h"

#include <QTest>

#include <string>
#include <utility>
#include <vector>

namespace velmo {
namespace {

using FrameTest = RunningGraphFixture;

// A row with a null hint demands that ToolTipController::of() finds nothing for the widget; a
// controller with an empty hint would fail the test.
TEST_F(FrameTest, TooltipsExistExactlyForControlsWithAHint)
{
    struct Row
    {
        const char *control;
        QWidget *widget;
        const char *hint; ///< null: no tooltip
    };
    MainWindowGraph &g = graph();
    // A vector, since the digit buttons are added below with a null hint each.
    std::vector<Row> rows = {
        {"minimize", g.controls.minimizeButton, "Свернуть"},
        {"float on", g.controls.floatOnButton, "Включить режим \"поплавок\""},
        {"float off", g.controls.floatOffButton, "Выключить режим \"поплавок\""},
        {"close", g.controls.closeButton, "Закрыть"},
        {"about strip", buttonAt(keypad::kAboutStrip), nullptr},
        {"menu strip", buttonAt(keypad::kMenuStrip), nullptr},
        {"=", buttonAt(keypad::kEquals), "найти результат(Enter)"},
    };
    const std::pair<const char *, QPoint> digits[] = {
        {"digit 0", keypad::kZero},  {"digit 1", keypad::kOne},  {"digit 2", keypad::kTwo},
        {"digit 3", keypad::kThree}, {"digit 4", keypad::kFour}, {"digit 7", keypad::kSeven},
    };
    for (const auto &[name, at] : digits)
        rows.push_back({name, buttonAt(at), nullptr});

    for (const Row &row : rows) {
        SCOPED_TRACE(row.control);
        // A null widget would mean that no button was found for the control, which is a different
        // failure from a missing tooltip.
        ASSERT_NE(row.widget, nullptr);
        const ToolTipController *tip = ToolTipController::of(row.widget);
        if (!row.hint) {
            EXPECT_EQ(tip, nullptr);
            // There is no controller to read a hint from, so the checks below must not run.
            continue;
        }
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->hint(), QString::fromUtf8(row.hint));
    }
}

TEST_F(FrameTest, TitleButtonsSitAlongTheTopEdge)
{
    struct Row
    {
        const char *control;
        QWidget *widget;
        QRect geometry;
    };
    // The places adjoin: 210+28 is 238, 238+24 is 262. The two float buttons share one rectangle,
    // as they take turns in it.
    const Row rows[] = {
        {"minimize", graph().controls.minimizeButton, {210, 4, 28, 26}},
        {"float on", graph().controls.floatOnButton, {238, 4, 24, 26}},
        {"float off", graph().controls.floatOffButton, {238, 4, 24, 26}},
        {"close", graph().controls.closeButton, {262, 4, 32, 26}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.control);
        EXPECT_EQ(row.widget->geometry(), row.geometry);
    }
    // Float mode starts off, so the button that switches it on is the one the user meets.
    EXPECT_EQ(graph().form.childAt(250, 17), graph().controls.floatOnButton);
}

TEST_F(FrameTest, WindowIconHandsOverTheDrawnSizes)
{
    // The comparison takes in order and count, so an additional scaled size would fail it.
    EXPECT_EQ(windowIconSizesTakenOnceSet(graph().form),
              (std::vector<int> {16, 32, 48, 256}));
}

TEST_F(FrameTest, MinimizeButtonMinimizesTheWindow)
{
    QTest::mouseClick(graph().controls.minimizeButton, Qt::LeftButton);
    EXPECT_TRUE(graph().form.isMinimized());
}

// Sends mouse presses to the native window, so Qt itself finds the widget under the point as it
// would for a user. TestApplication records the presses that reach the window and whether each was
// taken as the start of a move. That record is reached through static calls and grows, so
// forgetWindowPresses() has to come before each press whose moves are counted.
class WindowDragTest : public RunningGraphFixture
{
protected:
    // The release ends the press, so no button is still held when the next row begins.
    void press(Qt::MouseButton button, QPoint at)
    {
        QTest::mousePress(graph().form.windowHandle(), button, {}, at);
        QTest::mouseRelease(graph().form.windowHandle(), button, {}, at);
    }
    int movesStarted() const
    {
        int moves = 0;
        // Counts the taken presses only; one that was recorded but not taken started no move.
        for (const TestApplication::WindowPress &windowPress : TestApplication::windowPresses())
            moves += windowPress.taken ? 1 : 0;
        return moves;
    }
};

TEST_F(WindowDragTest, AnyButtonPressedOnTheBackgroundStartsAMove)
{
    struct Row
    {
        Qt::MouseButton button;
        QPoint at;
    };
    // Points near the bottom, left and right edges, and one in the caption band left of the
    // minimize button, which begins at x 210.
    const Row rows[] = {
        {Qt::LeftButton, {150, 292}},
        {Qt::RightButton, {5, 150}},
        {Qt::MiddleButton, {295, 200}},
        {Qt::LeftButton, {150, 20}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE("button " + std::to_string(row.button) + " at " + std::to_string(row.at.x())
                     + "," + std::to_string(row.at.y()));
        // Guards the coordinates: if a control were laid over the point, the row would no longer
        // test the background.
        ASSERT_EQ(graph().form.childAt(row.at), nullptr) << "not the background";
        TestApplication::forgetWindowPresses();
        const std::string before = line();
        press(row.button, row.at);
        EXPECT_EQ(movesStarted(), 1);
        EXPECT_EQ(line(), before) << "the press must do nothing else";
    }
}

TEST_F(WindowDragTest, PressOnAControlNeverStartsAMove)
{
    struct Row
    {
        const char *control;
        QPoint at;
    };
    const Row rows[] = {
        {"digit button", {25, 175}},     {"close button", {270, 15}}, {"about strip", {60, 45}},
        {"expression line", {100, 145}}, {"archive list", {100, 65}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.control);
        // The reverse guard: a point that missed its control would test the background instead.
        ASSERT_NE(graph().form.childAt(row.at), nullptr);
        // The left button is left out because it would work the controls; on the close button it
        // would end the test's window.
        for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            TestApplication::forgetWindowPresses();
            press(button, row.at);
            EXPECT_EQ(movesStarted(), 0) << "button " << button;
        }
    }
    // A left press on a control keeps its ordinary meaning.
    TestApplication::forgetWindowPresses();
    // The same point as the digit button's row above; the click enters a 1.
    press(Qt::LeftButton, {25, 175});
    EXPECT_EQ(movesStarted(), 0);
    EXPECT_EQ(line(), "1");
}

using ClosingTest = RunningGraphFixture;

TEST_F(ClosingTest, CloseButtonClosesTheWindowAndTheGate)
{
    click(keypad::kOne);
    QTest::mouseClick(graph().controls.closeButton, Qt::LeftButton);

    // With the gate closed, the events raised below must have no effect.
    EXPECT_FALSE(EventGate::isOpen());
    EXPECT_FALSE(graph().form.isVisible());
    // Nothing reacts any more: neither a click nor a key nor an evaluation request.
    buttonAt(keypad::kTwo)->click();
    // Fired straight from the form, since a closed window gets no key input of its own; this way
    // the handlers behind the event are put to the test.
    graph().form.keyPressed.fire(TData(55));
    buttonAt(keypad::kEquals)->click();
    // The 1 was entered before closing; a click that still worked would have made it 12.
    EXPECT_EQ(line(), "1");
    EXPECT_TRUE(archive().empty());
    EXPECT_TRUE(m_boxes.shown().empty());
}

// The children have to go before the main window: a Qt parent deletes the children it still has,
// so freeing it first would leave the graph to free them a second time.
TEST_F(ClosingTest, GraphIsFreedInReverseOrderOfCreation)
{
    // Some use first, so that the archive holds rows and the line has had the focus.
    click({keypad::kTwo, keypad::kPlus, keypad::kThree, keypad::kEquals});
    focusLine();
    selectArchiveRow(0);
    graph().form.close();

    std::vector<std::string> freed;
    // Declared after the list, so it is destroyed first and its connections are gone before the
    // vector they write to.
    QObject watcher;
    // The name is captured by value, as the argument is gone by the time the signal comes; the
    // list is captured by reference, so the order collects in one place.
    const auto watch = [&](QObject *object, std::string name) {
        QObject::connect(object, &QObject::destroyed, &watcher,
                         [&freed, name] { freed.push_back(name); });
    };
    watch(&graph().form, "main window");
    watch(buttonAt(keypad::kOne), "first keypad button");
    watch(buttonAt(keypad::kPoint), "last keypad button");
    watch(graph().controls.closeButton, "close button");
    watch(graph().controls.expressionLine, "expression line");
    watch(&archiveView(), "archive list");
    // Frees the graph while the watcher and the list still live. The widgets must not be touched
    // after this; only the collected names are read.
    shutDown();

    const std::vector<std::string> expected = {
        "archive list",       "expression line",     "close button",
        "last keypad button", "first keypad button", "main window",
    };
    EXPECT_EQ(freed, expected);
}

} // namespace
} // namespace velmo
