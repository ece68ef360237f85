// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/thivaluestore.h"
#include "elements/widgets/thiedit.h"
#include "tests/support/maingraphfixture.h"

#include <string>

namespace velmo {
namespace {

using ExpressionLineTest = RunningGraphFixture;

TEST_F(ExpressionLineTest, ButtonsBuildTheExpression)
{
    click({keypad::kOne, keypad::kPlus, keypad::kTwo});
    EXPECT_EQ(line(), "1+2");
    // The stored copy is checked beside the widget, as a change has to reach both.
    EXPECT_EQ(graph().line.copy->stored().toText(), "1+2");
}

TEST_F(ExpressionLineTest, EachButtonAppendsItsPiece)
{
    struct Row
    {
        const char *button;
        QPoint at;
        const char *piece;
    };
    // The mod piece brings a space on each side, so 4 and mod give "4 mod " and the next digit
    // cannot stick to the word.
    const Row rows[] = {
        {"7", keypad::kSeven, "7"},       {"0", keypad::kZero, "0"},
        {"-", keypad::kMinus, "-"},       {"/", keypad::kDivide, "/"},
        {"(", keypad::kOpenBracket, "("}, {"mod", keypad::kMod, " mod "},
        {".", keypad::kPoint, "."},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.button);
        // The line persists between rows, hence the clear; the 4 shows that a piece is added to
        // the text and does not replace it.
        click({keypad::kClear, keypad::kFour, row.at});
        EXPECT_EQ(line(), std::string("4") + row.piece);
    }
}

TEST_F(ExpressionLineTest, AppendingAddsAtTheEndAndLeavesTheCaretWhereItWas)
{
    click({keypad::kOne, keypad::kTwo, keypad::kThree});
    // Puts the caret between 1 and 2: an insertion there would give 1423 instead of 1234.
    graph().controls.expressionLine->setCursorPosition(1);
    click(keypad::kFour);
    EXPECT_EQ(line(), "1234");
    EXPECT_EQ(graph().controls.expressionLine->cursorPosition(), 1);
}

TEST_F(ExpressionLineTest, TypingIntoTheFocusedLineIsTheLinesOwnEditing)
{
    click({keypad::kOne, keypad::kTwo});
    focusLine();
    // From 12 with the caret after the 1, the 5 gives 152 and moves the caret on, then the letter
    // gives 15m2. A key also handled as a keypad press would leave an extra character at the end.
    graph().controls.expressionLine->setCursorPosition(1);
    type(Qt::Key_5);
    type(Qt::Key_M);
    EXPECT_EQ(line(), "15m2") << "typed at the caret, nothing appended";
    EXPECT_EQ(graph().line.copy->stored().toText(), "15m2");
    EXPECT_EQ(focusFlag(), TData(1));
}

TEST_F(ExpressionLineTest, RemovalKeysActOnTheEndOnlyWhileTheLineHasNoFocus)
{
    struct Row
    {
        const char *key;
        int code;
        bool lineFocused;
        const char *expected; ///< from "123" with the caret after "1"
    };
    // With the focus on a button both keys take the 3 off the end. With the focus in the line,
    // Backspace takes the 1 before the caret and Delete the 2 after it.
    const Row rows[] = {
        {"Backspace, button focused", Qt::Key_Backspace, false, "12"},
        {"Delete, button focused", Qt::Key_Delete, false, "12"},
        {"Backspace, line focused", Qt::Key_Backspace, true, "23"},
        {"Delete, line focused", Qt::Key_Delete, true, "13"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.key);
        click({keypad::kClear, keypad::kOne, keypad::kTwo, keypad::kThree});
        focusLineOrButton(row.lineFocused);
        // Set after the focus, so that a caret moved by focusing does not matter.
        graph().controls.expressionLine->setCursorPosition(1);
        type(row.code);
        EXPECT_EQ(line(), row.expected);
        EXPECT_EQ(graph().line.copy->stored().toText(), row.expected);
    }
}

TEST_F(ExpressionLineTest, RemoveLastButtonRemovesTheLastCharacter)
{
    // The line is now "1 mod " with its trailing space. Removal goes by character, not by piece:
    // the first click takes that space, the next four take d, o, m and the space before them.
    click({keypad::kOne, keypad::kMod});
    click(keypad::kRemoveLast);
    EXPECT_EQ(line(), "1 mod");
    click({keypad::kRemoveLast, keypad::kRemoveLast, keypad::kRemoveLast, keypad::kRemoveLast});
    EXPECT_EQ(line(), "1");
}

TEST_F(ExpressionLineTest, RemovingFromAnEmptyLineRaisesNoChange)
{
    // Tries the button and both keys, none of which may report a change when there is nothing to
    // remove.
    click(keypad::kRemoveLast);
    type(Qt::Key_Backspace);
    type(Qt::Key_Delete);
    EXPECT_EQ(line(), "");
    EXPECT_TRUE(graph().line.copy->stored().isEmpty()) << "the line has never changed";
    // The evaluator was not given the empty text either: it still holds its start expression.
    click(keypad::kEquals);
    // Had the empty text been passed on, the request would have ended in a syntax error box.
    EXPECT_TRUE(m_boxes.shown().empty());
    EXPECT_EQ(line(), "0");
}

TEST_F(ExpressionLineTest, ClearButtonEmptiesTheLine)
{
    click({keypad::kOne, keypad::kPlus, keypad::kTwo});
    // Clearing must take the text on both sides of the caret.
    graph().controls.expressionLine->setCursorPosition(2);
    click(keypad::kClear);
    EXPECT_EQ(line(), "");
    // Here the copy was given an empty text, as the line really changed.
    EXPECT_EQ(graph().line.copy->stored(), TData(""));
    click(keypad::kSeven);
    EXPECT_EQ(line(), "7");
}

} // namespace
} // namespace velmo
