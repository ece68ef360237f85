// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/keyevent.h"
#include "elements/core/link.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thiimgbtn.h"
#include "elements/widgets/thimainform.h"
#include "tests/elements/widgets/formfixture.h"
#include "tests/elements/widgets/picturehelpers.h"
#include "tests/support/recorder.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo {
namespace {

// Sends key clicks to native windows and checks who gets them: the form's keyPressed event, the
// focused control, an open popup, or a dialog and its main window. The constructor links
// keyPressed to m_keys, runs the start actions and waits until the window is active, because
// keyboard focus depends on that. A test then picks the focused control, calls type, and compares
// codes() with what the control itself received. m_keys is never emptied during a test, so its
// entries cover everything since the constructor.
class FormKeysTest : public FormFixture
{
protected:
    FormKeysTest()
    {
        link(m_main.keyPressed, m_keys.input);
        StartupList::run();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_main));
    }

    // Keys come in through the window, as the window system delivers them.
    void type(QWidget &window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // The window handle is fetched for each key, so a native window that has been replaced is
        // not used by mistake. The handle exists only once the window has been created, so a
        // dialog has to be opened first. A click is a press and a release, yet the tests expect
        // one code for it, since only the press counts.
        QTest::keyClick(window.windowHandle(), key, modifiers);
    }

    std::vector<int> codes() const
    {
        std::vector<int> result;
        for (const TData &value : m_keys.received())
            result.push_back(value.toInteger());
        return result;
    }

    THIMainForm m_main {QStringLiteral("Velmo калькулятор+ v 1.0"), QSize(300, 300)};
    // The controls are children of m_main but also members. Declared after it, they are destroyed
    // first and detach themselves, so the form does not try to delete them.
    THIImgBtn m_button {&m_main, QRect(10, 160, 30, 30), plainPicture({30, 30}, Qt::red),
                        plainPicture({30, 30}, Qt::green)};
    THIEdit m_line {&m_main, QRect(10, 135, 278, 20)};
    Recorder m_keys;
};

struct KeyCase
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int code;
    int32_t flags;
};

TEST_F(FormKeysTest, KeyDownsOfAControlReachTheFormWithTheirCode)
{
    // The code names the key and not the character. A 7 is 55 on the main row but 103 on the
    // keypad, and a left parenthesis arrives as 57, the code of the 9 key, with the shift flag
    // beside it.
    const KeyCase cases[] = {
        {Qt::Key_7, {}, 55, NoModifier},
        {Qt::Key_7, Qt::KeypadModifier, 103, NoModifier},
        {Qt::Key_Slash, Qt::KeypadModifier, 111, NoModifier},
        {Qt::Key_ParenLeft, Qt::ShiftModifier, 57, ShiftModifier},
        {Qt::Key_Return, {}, 13, NoModifier},
        {Qt::Key_Backspace, {}, 8, NoModifier},
        {Qt::Key_M, {}, 77, NoModifier},
    };
    m_button.setFocus();
    for (const KeyCase &row : cases) {
        type(m_main, row.key, row.modifiers);
        ASSERT_FALSE(m_keys.received().empty());
        EXPECT_EQ(m_keys.received().back().toInteger(), row.code) << "Qt key " << row.key;
        EXPECT_EQ(keyModifiers(m_keys.received().back()), row.flags) << "Qt key " << row.key;
    }
}

TEST_F(FormKeysTest, TheFocusedControlStillGetsTheKey)
{
    m_line.setFocus();
    type(m_main, Qt::Key_7);
    type(m_main, Qt::Key_M);
    // The form gets 77 for the M key, while the line receives the character "m".
    EXPECT_EQ(codes(), (std::vector<int> {55, 77}));
    EXPECT_EQ(m_line.text(), QStringLiteral("7m"));
}

TEST_F(FormKeysTest, KeyDownWithoutAFocusedControl)
{
    m_main.setFocus();
    type(m_main, Qt::Key_5);
    EXPECT_EQ(codes(), std::vector<int> {53});
}

TEST_F(FormKeysTest, KeyDownsGoNowhereWhileTheGateIsClosed)
{
    // The closed gate silences only the form's event. The key itself still reaches the focused
    // line, which ends up with "7".
    EventGate::close();
    m_line.setFocus();
    type(m_main, Qt::Key_7);
    EventGate::open();
    EXPECT_TRUE(m_keys.received().empty());
    EXPECT_EQ(m_line.text(), QStringLiteral("7"));
}

// Where the window system keeps the keyboard on the window while a popup menu is open (Wayland),
// the keys still arrive through the window: they are the menu's alone, and come through again
// once it has closed.
TEST_F(FormKeysTest, KeysTypedIntoAnOpenPopupReachNeitherTheFormNorTheLine)
{
    m_line.setFocus();
    m_line.setText(QStringLiteral("2+3"));
    QMenu menu;
    menu.addAction(QStringLiteral("нормальный"));
    const QAction *second = menu.addAction(QStringLiteral("lite"));
    const QAction *chosen = nullptr;
    QObject::connect(&menu, &QMenu::triggered, &menu, [&](QAction *action) { chosen = action; });
    menu.popup(m_main.mapToGlobal(QPoint(150, 50)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));

    // The digits are keys that the form and the line would both react to. The two Downs then move
    // to the second entry and Return triggers it.
    for (Qt::Key key : {Qt::Key_1, Qt::Key_9, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        type(m_main, key);

    EXPECT_TRUE(m_keys.received().empty());
    EXPECT_EQ(m_line.text(), QStringLiteral("2+3"));
    EXPECT_EQ(chosen, second) << "the menu had the keys";
    EXPECT_FALSE(menu.isVisible());
    // Only 55 may turn up now. A key held back while the menu was open would appear in front of
    // it.
    type(m_main, Qt::Key_7);
    EXPECT_EQ(codes(), std::vector<int> {55});
}

TEST_F(FormKeysTest, KeepsWatchingKeysAfterTheWindowIsRecreated)
{
    m_main.setStaysOnTop(true);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&m_main));
    m_button.setFocus();
    type(m_main, Qt::Key_9);
    EXPECT_EQ(codes(), std::vector<int> {57});
}

// Float mode changes only the stacking: the native window, its focus, the line's text and caret
// stay, so nothing depends on the window manager reporting a new window active.
TEST_F(FormKeysTest, StayingOnTopKeepsTheNativeWindowAndTheLinesFocus)
{
    m_line.setFocus();
    m_line.setText(QStringLiteral("12+34"));
    m_line.setCursorPosition(2);
    std::vector<std::string> focus;
    Recorder gained([&](const TData &) { focus.push_back("gained"); });
    Recorder lost([&](const TData &) { focus.push_back("lost"); });
    link(m_line.focusGained, gained.input);
    link(m_line.focusLost, lost.input);
    const WId native = m_main.winId();

    // Both directions are tried, since switching the hint off could disturb the window just as
    // switching it on could.
    for (bool on : {true, false}) {
        m_main.setStaysOnTop(on);
        // Whatever the change set off in the window system has arrived.
        QCoreApplication::processEvents();
        EXPECT_EQ(m_main.winId(), native) << "on " << on;
        EXPECT_EQ(m_main.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), on);
        EXPECT_TRUE(m_main.isVisible());
        EXPECT_TRUE(m_line.hasFocus());
        EXPECT_EQ(m_line.text(), QStringLiteral("12+34"));
        EXPECT_EQ(m_line.cursorPosition(), 2);
    }
    // hasFocus would also be true had the focus gone and come back, so the empty log is what
    // proves it never moved.
    EXPECT_TRUE(focus.empty());
}

TEST_F(FormKeysTest, DialogHandsKeysToTheMainWindowFirstOnlyWhenAskedTo)
{
    for (bool toMain : {false, true}) {
        THIMainForm dialog(m_main, QStringLiteral("Расшифровка обозначений"), QSize(300, 150));
        dialog.setKeysToOwner(toMain);
        // The field is declared after the dialog and so is destroyed before it, which keeps the
        // parent from deleting an object on the stack.
        THIEdit field(&dialog, QRect(10, 10, 100, 20));
        std::vector<std::string> order;
        Recorder dialogKeys([&](const TData &) { order.push_back("dialog"); });
        link(dialog.keyPressed, dialogKeys.input);
        // m_keys carries over from one pass to the next, so the check below counts only the keys
        // added since this point.
        const size_t mainKeysBefore = m_keys.received().size();

        dialog.open(TData());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        field.setFocus();
        type(dialog, Qt::Key_3);

        // The option decides only whether the main window hears the key as well. The dialog and
        // its field get it in both passes.
        EXPECT_EQ(m_keys.received().size() - mainKeysBefore, toMain ? 1u : 0u);
        EXPECT_EQ(order, std::vector<std::string> {"dialog"});
        EXPECT_EQ(field.text(), QStringLiteral("3"));
    }
}

TEST_F(FormKeysTest, MainWindowHearsADialogsKeyBeforeTheDialog)
{
    THIMainForm dialog(m_main, QStringLiteral("О программе"), QSize(300, 261));
    dialog.setKeysToOwner(true);
    std::vector<std::string> order;
    Recorder dialogKeys([&](const TData &) {
        // This runs at the moment the dialog hears the key, so an entry already in m_keys means
        // the main window was served first.
        order.push_back(m_keys.received().empty() ? "dialog before main" : "dialog after main");
    });
    link(dialog.keyPressed, dialogKeys.input);
    dialog.open(TData());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    type(dialog, Qt::Key_8);
    EXPECT_EQ(order, std::vector<std::string> {"dialog after main"});
    EXPECT_EQ(codes(), std::vector<int> {56});
}

} // namespace
} // namespace velmo
