// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/eventgate.h"
#include "elements/core/namedvalues.h"
#include "elements/core/startuplist.h"
#include "elements/core/thivaluestore.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thimainform.h"
#include "mainwindow/startswitch.h"
#include "tests/mainwindow/showwitness.h"
#include "tests/support/maingraphfixture.h"

#include <QTest>

#include <optional>
#include <string>
#include <vector>

namespace velmo {
namespace {

// Covers the calculator's start, from its command line to the first show of its window. The info
// box is asked for by an exact first argument alone. The fixture tests split the start in two:
// after build() the event gate is shut, the form is hidden and the start-up list is filled;
// start() then empties that list, resets the focus flag and shows the window. The position is
// already set by build(), so a test screen has to be installed before it.
TEST(StartSwitchTest, OnlyAFirstArgumentOfExactlySlashIhAsksForTheInfoBox)
{
    struct Row
    {
        std::vector<const char *> arguments;
        bool asks;
    };
    const Row rows[] = {
        {{"velmo", "/ih"}, true},       {{"velmo", "/ih", "more"}, true},
        {{"velmo", "/IH"}, false},      {{"velmo", "-ih"}, false},
        {{"velmo", "/ih "}, false},     {{"velmo", "/i"}, false},
        {{"velmo", "x", "/ih"}, false}, {{"velmo"}, false},
    };
    for (const Row &row : rows) {
        std::string line;
        for (const char *argument : row.arguments)
            line += std::string("[") + argument + "]";
        SCOPED_TRACE(line);
        std::vector<const char *> argv = row.arguments;
        // The array ends with a null pointer as main's does, and the count leaves it out:
        // {"velmo"} is passed as one argument.
        argv.push_back(nullptr);
        EXPECT_EQ(asksForInfoBox(static_cast<int>(row.arguments.size()), argv.data()), row.asks);
    }
}

using StartupTest = MainGraphFixture;

TEST_F(StartupTest, NothingTravelsWhileTheGraphIsBuilt)
{
    build();
    EXPECT_FALSE(EventGate::isOpen());
    EXPECT_TRUE(graph().line.copy->stored().isEmpty());
    EXPECT_TRUE(focusFlag().isEmpty()) << "the focus flag is written only by the creation event";
    EXPECT_FALSE(graph().form.isVisible());
    EXPECT_GT(StartupList::size(), 0);

    // The evaluator was not reached either: it still holds its start expression.
    start();
    click(keypad::kEquals);
    // Evaluating with nothing typed gives 0, and the archive entry has an empty left side.
    EXPECT_EQ(line(), "0");
    EXPECT_EQ(archive(), std::vector<std::string> {"=0"});
}

// The flag starts at 0 and follows the line, which takes the focus with the window: keys typed at
// once go into it.
TEST_F(StartupTest, CreationEventResetsTheFocusFlagBeforeTheWindowIsShown)
{
    build();
    std::optional<TData> flagWhenShown;
    ShowWitness witness(graph().form, [&] { flagWhenShown = *NamedValues::slot("EditControl"); });
    start();

    ASSERT_TRUE(flagWhenShown.has_value()) << "the window was never shown";
    EXPECT_EQ(*flagWhenShown, TData(0));
    // The focus arrives through the event loop some time after the show, so the flag is compared
    // with 1 only once the line has it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return graph().controls.expressionLine->hasFocus(); }));
    EXPECT_EQ(focusFlag(), TData(1));
    EXPECT_TRUE(graph().form.isVisible());
    EXPECT_EQ(StartupList::size(), 0);
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(StartupTest, WindowIsCentredOnTheScreenByIntegerDivision)
{
    struct Row
    {
        int screenWidth;
        int screenHeight;
        QPoint topLeft;
    };
    // Each coordinate is the screen's size less 300, halved: 1025 gives 725 / 2 = 362. For 201 it
    // is -99 / 2 = -49, where rounding down would give -50.
    const Row rows[] = {
        {1280, 1024, {490, 362}},
        {1025, 769, {362, 234}},
        // Smaller than the window: the division still rounds toward zero.
        {201, 99, {-49, -100}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::to_string(row.screenWidth) + "x" + std::to_string(row.screenHeight));
        FixedScreen screen(row.screenWidth, row.screenHeight);
        InstalledService<ScreenService> installed(&Services::setScreen, &screen);
        build();
        EXPECT_EQ(graph().form.pos(), row.topLeft);
        EXPECT_EQ(graph().form.size(), QSize(300, 300));
        shutDown();
        // This graph was built but never started, so its start-up entries are still queued; they
        // must not be left for the next row's build.
        StartupList::clear();
    }
}

TEST_F(StartupTest, WindowStaysWhereItWasCentredWhenShown)
{
    start();
    EXPECT_EQ(graph().form.geometry(), QRect(490, 362, 300, 300));
    EXPECT_EQ(graph().form.windowTitle(), QStringLiteral("Velmo калькулятор+ v 1.0"));
}

} // namespace
} // namespace velmo
