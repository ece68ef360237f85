// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/thiedit.h"
#include "tests/support/maingraphfixture.h"

#include <string>

namespace velmo {
namespace {

// Sends single key events to a running calculator window and compares the expression line with the
// piece expected for each. Two routes are covered: with the focus on a button, a key's piece is
// appended to the line (M gives " mod "), while with the focus in the line the character itself is
// typed (M gives "m"). The table-driven tests click clear before each row, so pieces do not add up
// across rows. The last test checks that Return and Enter evaluate once on either route.
struct KeyRow
{
    const char *key;
    int code;
    Qt::KeyboardModifiers modifiers;
    const char *piece;
};

using KeysTest = RunningGraphFixture;

TEST_F(KeysTest, KeysAppendWhileAButtonHasTheFocus)
{
    // An empty piece means the key must leave the cleared line empty. Shift turns 9 and 0 into
    // brackets only without Ctrl, so Shift+9 gives "(" but Shift+Ctrl+9 gives "9".
    const KeyRow rows[] = {
        {"7", Qt::Key_7, {}, "7"},
        {"1", Qt::Key_1, {}, "1"},
        {"M", Qt::Key_M, {}, " mod "},
        {"D", Qt::Key_D, {}, " div "},
        {"keypad 0", Qt::Key_0, Qt::KeypadModifier, "0"},
        {"keypad 5", Qt::Key_5, Qt::KeypadModifier, "5"},
        {"keypad 9", Qt::Key_9, Qt::KeypadModifier, "9"},
        {"minus", Qt::Key_Minus, {}, "-"},
        {"equals", Qt::Key_Equal, {}, "+"},
        {"keypad /", Qt::Key_Slash, Qt::KeypadModifier, "/"},
        {"keypad *", Qt::Key_Asterisk, Qt::KeypadModifier, "*"},
        {"keypad -", Qt::Key_Minus, Qt::KeypadModifier, "-"},
        {"keypad +", Qt::Key_Plus, Qt::KeypadModifier, "+"},
        {"period", Qt::Key_Period, {}, "."},
        // The "/" key of the US layout is the point key of the Russian one.
        {"slash", Qt::Key_Slash, {}, "."},
        {"Shift+9", Qt::Key_9, Qt::ShiftModifier, "("},
        {"Shift+0", Qt::Key_0, Qt::ShiftModifier, ")"},
        {"Shift+9 as a US layout reports it", Qt::Key_ParenLeft, Qt::ShiftModifier, "("},
        {"Shift+1 as a US layout reports it", Qt::Key_Exclam, Qt::ShiftModifier, "1"},
        {"Ctrl+9", Qt::Key_9, Qt::ControlModifier, "9"},
        {"Alt+0", Qt::Key_0, Qt::AltModifier, "0"},
        {"Shift+Ctrl+9", Qt::Key_9, Qt::ShiftModifier | Qt::ControlModifier, "9"},
        {"A", Qt::Key_A, {}, ""},
        {"F1", Qt::Key_F1, {}, ""},
    };
    for (const KeyRow &row : rows) {
        SCOPED_TRACE(row.key);
        click(keypad::kClear);
        type(row.code, row.modifiers);
        EXPECT_EQ(line(), row.piece);
    }
}

TEST_F(KeysTest, KeysAppendAfterTheTextWhateverTheCaret)
{
    click({keypad::kOne, keypad::kTwo});
    // With the caret in front of "12", inserting at the caret would give "712"; the expected "127"
    // shows that the caret is ignored.
    graph().controls.expressionLine->setCursorPosition(0);
    type(Qt::Key_7);
    EXPECT_EQ(line(), "127");
}

TEST_F(KeysTest, KeysTypeIntoTheLineWhileItHasTheFocus)
{
    const KeyRow rows[] = {
        {"7", Qt::Key_7, {}, "7"},
        {"M", Qt::Key_M, {}, "m"},
        {"keypad 5", Qt::Key_5, Qt::KeypadModifier, "5"},
        {"minus", Qt::Key_Minus, {}, "-"},
    };
    for (const KeyRow &row : rows) {
        SCOPED_TRACE(row.key);
        click(keypad::kClear);
        focusLine();
        type(row.code, row.modifiers);
        EXPECT_EQ(line(), row.piece);
    }
}

TEST_F(KeysTest, EnterEvaluatesExactlyOnceWhateverHasTheFocus)
{
    struct Row
    {
        const char *focus;
        bool lineFocused;
        int code;
    };
    const Row rows[] = {
        {"line, Return", true, Qt::Key_Return},
        {"button, Return", false, Qt::Key_Return},
        {"line, keypad Enter", true, Qt::Key_Enter},
        {"button, keypad Enter", false, Qt::Key_Enter},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.focus);
        // The same window serves all four rows, so an entry left by the previous row would break
        // the exact comparison below.
        clearArchive();
        click({keypad::kClear, keypad::kTwo, keypad::kPlus, keypad::kThree});
        focusLineOrButton(row.lineFocused);
        type(row.code);
        EXPECT_EQ(line(), "5");
        // Comparing the whole archive catches a second evaluation, which the line alone could hide
        // by still reading "5".
        EXPECT_EQ(archive(), std::vector<std::string> {"2+3=5"});
    }
}

} // namespace
} // namespace velmo
