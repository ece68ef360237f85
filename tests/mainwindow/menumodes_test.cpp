// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/eventgate.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thiimgbtn.h"
#include "elements/widgets/thimainform.h"
#include "tests/mainwindow/showwitness.h"
#include "tests/support/maingraphfixture.h"
#include "tests/support/memorysettings.h"

#include <QTest>
#include <QWindow>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace velmo {
namespace {

// Drives the view items and the float buttons of the main window against an in-memory settings
// store. A choice changes the window and is written to the store; a start reads the stored values,
// applies those it knows and writes them again. The tests therefore compare the window with both
// the writes and the stored values, and some refuse writes to check that the change still happens
// and a box reports the failure. Where the store must be prepared first, the fixture leaves the
// start to the test. The last test follows the focus flag through the same switches and a
// minimise.
constexpr char kViewKey[] = "Software\\Velmo_calc\\view";
constexpr char kFloatKey[] = "Software\\Velmo_calc\\float";
constexpr char kValueName[] = "1250";
constexpr char kWriteFailed[] = "Не удалось произвести запись в реестр";
// The point (250, 17) in the form's own coordinates, written as a corner plus an offset into the
// button. Both float buttons are looked up here.
constexpr QPoint kFloatButtonCentre {238 + 12, 4 + 13};
// Where the 300×300 window is centred on the fixture's 1280×1024 screen.
constexpr QPoint kCentredTopLeft {490, 362};

// The main graph with a settings store of the test's own, installed before the graph is built so
// that start-up reads it.
class MenuModesFixture : public MainGraphFixture
{
protected:
    /// Picks `caption` in the main menu, opened from the menu strip.
    void chooseInMenu(const std::string &caption)
    {
        m_popup.choose(caption);
        click(keypad::kMenuStrip);
    }
    /// Clicks whichever float button is in front, as the user can only click that one.
    void clickFloatButton() { QTest::mouseClick(frontFloatButton(), Qt::LeftButton); }
    THIImgBtn *frontFloatButton()
    {
        // childAt() returns the visible child on top at that point, so the result is the button a
        // user would hit. If something else lies there the cast gives null, which floatModeShown()
        // reads as off.
        return qobject_cast<THIImgBtn *>(graph().form.childAt(kFloatButtonCentre));
    }
    // The button in front offers the opposite of the current state: the off button shows while
    // float mode is on.
    bool floatModeShown() { return frontFloatButton() == graph().controls.floatOffButton; }
    bool staysOnTop() { return graph().form.windowFlags().testFlag(Qt::WindowStaysOnTopHint); }
    int height() { return graph().form.height(); }

    /// The values written to `key`, accepted or not, oldest first.
    std::vector<std::string> writesTo(const std::string &key) const
    {
        std::vector<std::string> values;
        for (const MemorySettings::Write &write : m_settings.writes()) {
            // Checked before the key is compared, so a call for one key also verifies the value
            // name of writes to every other key.
            EXPECT_EQ(write.valueName, kValueName);
            if (write.key == key)
                values.push_back(write.value);
        }
        return values;
    }
    // Reads what the store holds now. A refused write leaves this unchanged although writesTo()
    // still lists it.
    std::string stored(const std::string &key) { return m_settings.readString(key, kValueName); }
    /// Exactly `count` boxes were shown, each telling of a failed write.
    void expectWriteFailureBoxes(std::size_t count)
    {
        // The count covers all boxes since the fixture was made, not those since the last call, so
        // successive calls in one test pass a growing total.
        ASSERT_EQ(m_boxes.shown().size(), count);
        for (const RecordingMessageBox::Shown &box : m_boxes.shown()) {
            EXPECT_EQ(box.owner, MessageOwner::ActiveWindow);
            EXPECT_EQ(box.caption, "String-Debug");
            EXPECT_EQ(box.text, kWriteFailed);
        }
    }

    MemorySettings m_settings;

private:
    // Declared after m_settings, so the store exists before its address is installed and outlives
    // this object on destruction.
    InstalledService<SettingsService> m_installedSettings {&Services::setSettings, &m_settings};
};

class RunningMenuModesFixture : public MenuModesFixture
{
protected:
    // The base class's members are ready by now, so start-up reads the fixture's empty store: the
    // window comes up 300 high with float mode off, and "no" is already written for the float key.
    RunningMenuModesFixture() { start(); }
};

// The item tree as "parent/child" paths, top to bottom.
void addPaths(const std::vector<MenuItem> &items, const std::string &prefix,
              std::vector<std::string> &paths)
{
    for (const MenuItem &item : items) {
        paths.push_back(prefix + item.caption);
        // The parent's path is pushed before its children's, and the prefix grows with each level:
        // "Вид" with an empty prefix hands "Вид/" down, which gives "Вид/lite".
        addPaths(item.children, prefix + item.caption + "/", paths);
    }
}

using MainMenuTest = RunningMenuModesFixture;

TEST_F(MainMenuTest, MenuStripPopsUpTheItemTree)
{
    // Dismissing is arranged before the click, so the menu is shown and recorded but no command
    // runs.
    m_popup.dismiss();
    click(keypad::kMenuStrip);

    ASSERT_EQ(m_popup.shown().size(), 1u);
    std::vector<std::string> paths;
    addPaths(m_popup.shown()[0], "", paths);
    const std::vector<std::string> expected = {
        "Вид",
        "Вид/нормальный",
        "Вид/lite",
        "Перевод между система счисления",
        "Очистить архив",
        "Хранить архив",
        "Сохранить архив…",
        "Расшифровка обозначений",
        "О программе",
        "Выход",
    };
    EXPECT_EQ(paths, expected);
}

TEST_F(MainMenuTest, ViewItemsSetTheHeightAndSaveTheView)
{
    struct Row
    {
        std::vector<std::string> chosen;
        int height;
    };
    const Row rows[] = {
        {{"lite"}, 160},
        {{"lite", "lite"}, 160},
        {{"lite", "нормальный"}, 300},
        {{"нормальный"}, 300},
    };
    for (const Row &row : rows) {
        std::string trace;
        for (const std::string &caption : row.chosen)
            trace += "[" + caption + "]";
        SCOPED_TRACE(trace);
        chooseInMenu("нормальный");
        // Counted after the return to the normal view, which is itself a write. Only the row's own
        // choices are compared then: choosing lite twice must add two writes, not one.
        const std::size_t writesBefore = writesTo(kViewKey).size();

        for (const std::string &caption : row.chosen)
            chooseInMenu(caption);
        EXPECT_EQ(height(), row.height);
        EXPECT_EQ(graph().form.width(), 300);
        EXPECT_EQ(graph().form.pos(), kCentredTopLeft) << "the top-left corner stays";
        const std::vector<std::string> writes = writesTo(kViewKey);
        EXPECT_EQ(std::vector<std::string>(writes.begin() + writesBefore, writes.end()), row.chosen)
            << "every choice is written, a repeated one too";
        EXPECT_EQ(stored(kViewKey), row.chosen.back());
    }
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(MainMenuTest, ItemsWithoutAViewLeaveTheWindowAndTheSettingsAlone)
{
    // The dialogs have no window yet: opening one shows nothing. A dismissed menu and the
    // submenu's own caption choose nothing.
    const std::optional<std::string> rows[] = {
        "О программе",
        "Расшифровка обозначений",
        "Перевод между система счисления",
        "Очистить архив",
        "Вид",
        std::nullopt,
    };
    // Gives the line a content that a stray command would alter, so that "2+3" can be checked
    // after each row.
    click({keypad::kTwo, keypad::kPlus, keypad::kThree});
    const std::size_t writesBefore = m_settings.writes().size();
    for (const std::optional<std::string> &caption : rows) {
        SCOPED_TRACE(caption.value_or("(dismissed)"));
        if (caption) {
            chooseInMenu(*caption);
        } else {
            m_popup.dismiss();
            click(keypad::kMenuStrip);
        }
        EXPECT_EQ(height(), 300);
        EXPECT_TRUE(graph().form.isVisible());
        EXPECT_TRUE(EventGate::isOpen());
        // The total over all keys is compared, so a write to any key fails the row, not just one
        // to the view or float key.
        EXPECT_EQ(m_settings.writes().size(), writesBefore);
        EXPECT_EQ(line(), "2+3");
    }
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(MainMenuTest, ClearArchiveEmptiesTheArchiveAndKeepsTheLine)
{
    click({keypad::kTwo, keypad::kPlus, keypad::kThree, keypad::kEquals});
    // The first evaluation leaves 5 in the line, so this continues it as 5+1 and gives 6 along
    // with a second archive entry.
    click({keypad::kPlus, keypad::kOne, keypad::kEquals});
    ASSERT_EQ(archive().size(), 2u);

    chooseInMenu("Очистить архив");
    EXPECT_TRUE(archive().empty());
    EXPECT_EQ(line(), "6");

    // Clearing an archive that is already empty must pass quietly, with no box shown.
    chooseInMenu("Очистить архив");
    EXPECT_TRUE(archive().empty());
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(MainMenuTest, ExitClosesTheWindowAsTheCloseButtonDoes)
{
    click(keypad::kOne);
    chooseInMenu("Выход");

    EXPECT_FALSE(EventGate::isOpen());
    EXPECT_FALSE(graph().form.isVisible());
    // The button is pressed after the close. As the event gate is shut, its digit must not reach
    // the line, which stays "1" and does not become "12".
    buttonAt(keypad::kTwo)->click();
    EXPECT_EQ(line(), "1");
    EXPECT_TRUE(writesTo(kViewKey).empty());
}

using FloatModeTest = RunningMenuModesFixture;

TEST_F(FloatModeTest, FloatButtonsSwitchTheModeAndSaveIt)
{
    struct Step
    {
        bool on;
        const char *saved;
    };
    const Step steps[] = {{true, "yes"}, {false, "no"}, {true, "yes"}};
    ASSERT_FALSE(floatModeShown());
    // Start-up has already written the float value once, so the final check counts from here:
    // three clicks must add three writes.
    const std::size_t writesBefore = writesTo(kFloatKey).size();
    for (const Step &step : steps) {
        SCOPED_TRACE(step.saved);
        clickFloatButton();
        EXPECT_EQ(floatModeShown(), step.on);
        EXPECT_EQ(staysOnTop(), step.on);
        EXPECT_EQ(writesTo(kFloatKey).back(), step.saved);
        EXPECT_EQ(stored(kFloatKey), step.saved);
        // Setting window flags on a QWidget hides it, so a switch of the stay-on-top flag has to
        // leave the window shown again.
        EXPECT_TRUE(graph().form.isVisible());
        EXPECT_EQ(graph().form.pos(), kCentredTopLeft) << "the window neither moves nor resizes";
        EXPECT_EQ(graph().form.size(), QSize(300, 300));
    }
    EXPECT_EQ(writesTo(kFloatKey).size(), writesBefore + std::size(steps));
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(FloatModeTest, ViewAndFloatModeAreIndependent)
{
    chooseInMenu("lite");
    clickFloatButton();
    // The float switch must keep the lite height, and the return to the normal view below must
    // keep the window on top.
    EXPECT_EQ(height(), 160);
    EXPECT_TRUE(staysOnTop());
    chooseInMenu("нормальный");
    EXPECT_TRUE(staysOnTop());
    EXPECT_TRUE(floatModeShown());
}

// A start with settings left by an earlier run.
struct StartRow
{
    const char *name;
    // No value means nothing is stored, which is a different case from a stored empty string; the
    // table has rows for both.
    std::optional<std::string> view;
    std::optional<std::string> floatMode;
    int height;
    bool floatOn;
    // The writes start-up makes by itself. A known view is written again as it is applied, while
    // an unknown one causes no write and leaves the stored text alone.
    std::vector<std::string> viewWrites;
    std::vector<std::string> floatWrites;
};

void PrintTo(const StartRow &row, std::ostream *out)
{
    *out << row.name;
}

// Values are matched exactly, with case and spaces counting. Only "yes" turns float mode on;
// "YES", "yes " and an absent value all give off and are replaced by "no". A view other than
// "lite" or "нормальный" leaves the height at 300.
const StartRow kStartRows[] = {
    {"FirstStart", std::nullopt, std::nullopt, 300, false, {}, {"no"}},
    {"Lite", "lite", "no", 160, false, {"lite"}, {"no"}},
    {"Normal", "нормальный", "no", 300, false, {"нормальный"}, {"no"}},
    {"EmptyView", "", "no", 300, false, {}, {"no"}},
    {"UnknownView", "normal", "no", 300, false, {}, {"no"}},
    {"ViewInCapitals", "Lite", "no", 300, false, {}, {"no"}},
    // Only the views are applied from the store: these must not end or disturb every start.
    {"ExitAsView", "Выход", "no", 300, false, {}, {"no"}},
    {"ClearArchiveAsView", "Очистить архив", "no", 300, false, {}, {"no"}},
    {"AboutAsView", "О программе", "no", 300, false, {}, {"no"}},
    {"FloatOn", std::nullopt, "yes", 300, true, {}, {"yes"}},
    {"LiteAndFloatOn", "lite", "yes", 160, true, {"lite"}, {"yes"}},
    {"FloatInCapitals", std::nullopt, "YES", 300, false, {}, {"no"}},
    {"FloatWithSpace", std::nullopt, "yes ", 300, false, {}, {"no"}},
    {"EmptyFloat", std::nullopt, "", 300, false, {}, {"no"}},
};

class SavedSettingsTest : public MenuModesFixture, public testing::WithParamInterface<StartRow>
{ };

TEST_P(SavedSettingsTest, AreAppliedBeforeTheWindowIsShown)
{
    const StartRow &row = GetParam();
    if (row.view)
        m_settings.preset(kViewKey, kValueName, *row.view);
    if (row.floatMode)
        m_settings.preset(kFloatKey, kValueName, *row.floatMode);
    // Building is kept apart from starting so that the witness can be attached to the form while
    // it is still hidden.
    build();
    // These stay empty if the window is never shown, and an empty optional equals no expected
    // value, so the comparisons below fail in that case too.
    std::optional<int> heightWhenShown;
    std::optional<bool> onTopWhenShown;
    std::optional<TData> flagWhenShown;
    ShowWitness witness(graph().form, [&] {
        heightWhenShown = graph().form.height();
        onTopWhenShown = graph().form.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        flagWhenShown = focusFlag();
    });
    start();

    EXPECT_EQ(heightWhenShown, row.height);
    EXPECT_EQ(onTopWhenShown, row.floatOn);
    EXPECT_EQ(height(), row.height);
    // Centred while still 300 high: the view is applied after the window was placed.
    EXPECT_EQ(graph().form.pos(), kCentredTopLeft);
    EXPECT_EQ(staysOnTop(), row.floatOn);
    EXPECT_EQ(floatModeShown(), row.floatOn);
    EXPECT_EQ(writesTo(kViewKey), row.viewWrites);
    EXPECT_EQ(writesTo(kFloatKey), row.floatWrites);
    EXPECT_EQ(stored(kFloatKey), row.floatOn ? "yes" : "no");
    EXPECT_TRUE(graph().form.isVisible());
    EXPECT_TRUE(EventGate::isOpen());
    EXPECT_EQ(flagWhenShown, TData(0)) << "the focus flag is still reset after the settings";
    EXPECT_TRUE(m_boxes.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, SavedSettingsTest, testing::ValuesIn(kStartRows),
                         [](const testing::TestParamInfo<StartRow> &info) {
                             // The name becomes part of the test's name, so each row needs a
                             // unique one made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

using RefusedWritesTest = MenuModesFixture;

TEST_F(RefusedWritesTest, AtStartUpEachFailedFloatWriteIsReported)
{
    struct Row
    {
        const char *name;
        std::optional<std::string> stored;
        // One box is expected for each refused write, so this equals the number of entries in
        // floatWrites: two for "no" then "yes", one otherwise.
        std::size_t boxes;
        bool floatOn;
        std::vector<std::string> floatWrites;
    };
    // Without a stored value both float steps run, as the off step cannot leave its "no".
    const Row rows[] = {
        {"nothing stored", std::nullopt, 2, true, {"no", "yes"}},
        {"yes stored", "yes", 1, true, {"yes"}},
        {"no stored", "no", 1, false, {"no"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The graph of the previous row is taken down before the store it uses is replaced.
        shutDown();
        // Assigning in place keeps the installed pointer valid while dropping the values and the
        // write list of the previous row. It also resets the refusal, which is why that is set
        // again next.
        m_settings = MemorySettings();
        m_settings.setRefusesWrites(true);
        if (row.stored)
            m_settings.preset(kFloatKey, kValueName, *row.stored);
        // Boxes pile up over the rows, so each row looks at the difference; the check after the
        // loop covers the total of four.
        const std::size_t boxesBefore = m_boxes.shown().size();
        start();

        EXPECT_EQ(m_boxes.shown().size() - boxesBefore, row.boxes);
        EXPECT_EQ(floatModeShown(), row.floatOn);
        EXPECT_EQ(staysOnTop(), row.floatOn);
        EXPECT_EQ(writesTo(kFloatKey), row.floatWrites);
        EXPECT_TRUE(graph().form.isVisible());
    }
    expectWriteFailureBoxes(2 + 1 + 1);
}

TEST_F(RefusedWritesTest, EveryChangeIsReportedOnceAndStillHappens)
{
    start();
    // Refusal begins only after the start, whose own float write succeeds and shows no box. The
    // totals below thus count the user's changes alone.
    m_settings.setRefusesWrites(true);

    chooseInMenu("lite");
    EXPECT_EQ(height(), 160);
    expectWriteFailureBoxes(1);

    chooseInMenu("нормальный");
    EXPECT_EQ(height(), 300);
    expectWriteFailureBoxes(2);

    clickFloatButton();
    EXPECT_TRUE(floatModeShown());
    EXPECT_TRUE(staysOnTop());
    expectWriteFailureBoxes(3);

    clickFloatButton();
    EXPECT_FALSE(floatModeShown());
    EXPECT_FALSE(staysOnTop());
    expectWriteFailureBoxes(4);
}

} // namespace
} // namespace velmo

namespace velmo {
namespace {

using WindowStatesTest = RunningMenuModesFixture;

// The focus flag says whether the line has the keyboard focus, whatever the window went through,
// so typed keys reach the line once and never the key dispatcher as well.
TEST_F(WindowStatesTest, FocusFlagFollowsTheLineThroughEveryWindowState)
{
    struct State
    {
        const char *name;
        std::function<void()> enter;
    };
    // The order matters, as one window goes through all the states. The two float entries make the
    // same click, and it is the first that turns the mode on and the second that turns it off.
    const State states[] = {
        {"float on",
         [this] {
             clickFloatButton();
         }},
        {"float off",
         [this] {
             clickFloatButton();
         }},
        {"lite view",
         [this] {
             chooseInMenu("lite");
         }},
        {"normal view",
         [this] {
             chooseInMenu("нормальный");
         }},
        {"minimise and restore",
         [this] {
             graph().form.showMinimized();
             // Waiting for the platform window to report the minimised state keeps the restore
             // from overtaking it.
             EXPECT_TRUE(QTest::qWaitFor([this] {
                 return graph().form.windowHandle()->windowStates() == Qt::WindowMinimized;
             }));
             graph().form.showNormal();
             // A widget has the keyboard focus only in the active window, so the window must be
             // active again before the focus checks.
             graph().form.activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(&graph().form));
         }},
    };
    for (const State &state : states) {
        SCOPED_TRACE(state.name);
        state.enter();
        // The menu strip stays in the lite view.
        buttonAt(keypad::kMenuStrip)->setFocus();
        EXPECT_EQ(focusFlag(), TData(0));
        focusLine();
        EXPECT_EQ(focusFlag(), TData(1));
        // With everything selected, the first key replaces the text of the previous state. Then 7,
        // 8, Backspace and 9 leave "79"; a key handled by the dispatcher as well would add a
        // second digit.
        graph().controls.expressionLine->selectAll();
        for (Qt::Key key : {Qt::Key_7, Qt::Key_8, Qt::Key_Backspace, Qt::Key_9})
            type(key);
        EXPECT_EQ(line(), "79");
        EXPECT_EQ(graph().controls.expressionLine->hasFocus(), focusFlag() == TData(1));
    }
}

} // namespace
} // namespace velmo
