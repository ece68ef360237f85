// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/messageboxservice.h"
#include "elements/widgets/thiedit.h"
#include "tests/support/maingraphfixture.h"

#include <QClipboard>
#include <QGuiApplication>

#include <string>
#include <vector>

namespace velmo {
namespace {

// Follows one evaluation request through the window: on success the result replaces the line and
// the equality goes to the archive; on failure one message box appears and both stay as they were.
// Expressions come in by keypad, by setText() or by a real paste, the request by the equals button
// or Return, and the outcome is read from line(), archive() and the recorded boxes. The two
// message constants stop just before the position, which the tests append as a number.
constexpr char kSyntaxError[] = "Ошибка синтаксиса в элементе MathParser\r\nОбнаружена в позиции ";
constexpr char kCalculationError[] =
    "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции ";

class EvaluationTest : public RunningGraphFixture
{
protected:
    // What the user would paste into the line.
    void putInLine(const char *text)
    {
        // Replaces the whole text, so rows that use it need no clear click between them.
        graph().controls.expressionLine->setText(QString::fromUtf8(text));
    }
};

TEST_F(EvaluationTest, UntouchedLineEvaluatesItsStartExpression)
{
    // The line has had no change yet, so the evaluator works on its start expression; the archived
    // equality then has nothing before its equals sign.
    click(keypad::kEquals);
    EXPECT_EQ(line(), "0");
    EXPECT_EQ(archive(), std::vector<std::string> {"=0"});
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(EvaluationTest, EmptiedLineIsASyntaxErrorAtTheStart)
{
    // Typing and clearing is a real change, so the empty text reaches the evaluator, unlike in the
    // untouched line, and fails at position 0.
    click({keypad::kOne, keypad::kClear, keypad::kEquals});
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    const RecordingMessageBox::Shown &box = m_boxes.shown().front();
    EXPECT_EQ(box.caption, "String-Debug");
    EXPECT_EQ(box.text, std::string(kSyntaxError) + "0");
    EXPECT_EQ(box.owner, MessageOwner::MainWindow);
    EXPECT_EQ(line(), "");
    EXPECT_TRUE(archive().empty());
}

TEST_F(EvaluationTest, ResultReplacesTheLineAndTheEqualityIsArchived)
{
    struct Row
    {
        const char *expression;
        const char *result;
        const char *equality;
    };
    // Among the cases: sin takes degrees, div drops the remainder (7 div 2 is 3), and %1+%2 comes
    // to 0 with nothing supplied for either.
    const Row rows[] = {
        {"2+3", "5", "2+3=5"},
        // A comparison inside the expression: the archive keeps the whole text as it came.
        {"2=2", "1", "2=2=1"},
        {"sin(90)", "1", "sin(90)=1"},
        {"%1+%2", "0", "%1+%2=0"},
        {"7 div 2", "3", "7 div 2=3"},
        {"1/4", "0.25", "1/4=0.25"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.expression);
        // The archive outlives a row, and the check below expects exactly one entry.
        clearArchive();
        putInLine(row.expression);
        click(keypad::kEquals);
        EXPECT_EQ(line(), row.result);
        EXPECT_EQ(archive(), std::vector<std::string> {row.equality});
    }
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(EvaluationTest, PastedTextOfAnyLengthIsKeptWholeAndEvaluated)
{
    // One character plus 19 999 times "+1" makes 39 999 characters and 20 000 ones, hence the
    // result 20000.
    std::string sum = "1";
    while (sum.size() < 39'999)
        sum += "+1";
    // 50 000 times the same 20 characters, then "1": a million and one characters.
    std::string mixed;
    while (mixed.size() < 1'000'000)
        mixed += "0.1+2.5*3-sqrt(2)/7+";
    // The repeated piece ends in a plus sign, so the expression needs this last operand to be
    // valid.
    mixed += "1";
    const struct
    {
        // Refers to sum and mixed instead of copying a million characters; both outlive the array.
        const std::string &expression;
        const char *result;
    } rows[] = {
        {sum, "20000"},
        // Exactly 50 000 * (7.6 - sqrt(2)/7) + 1 = 369899.4745544779...; summed from the left in
        // binary64, with 150 000 roundings on the way, it comes to 369899.474554262. Worked out
        // apart from the calculator twice, with plain doubles and with exact fractions rounded
        // to a 64-bit and then a 53-bit mantissa at every step; both agree.
        {mixed, "369899.474554262"},
    };
    for (const auto &row : rows) {
        // Traces the length, as the text itself would flood a failure report.
        SCOPED_TRACE(row.expression.size());
        click(keypad::kClear);
        clearArchive();
        focusLine();
        // Goes through the clipboard and Ctrl+V rather than setText(), so that a length limit on
        // what the user enters would show.
        QGuiApplication::clipboard()->setText(QString::fromStdString(row.expression));
        type(Qt::Key_V, Qt::ControlModifier);
        // Stops on a cut text before the comparison below would print both strings.
        ASSERT_EQ(line().size(), row.expression.size());
        EXPECT_EQ(line(), row.expression) << "the pasted text, whole";

        // The line still has the focus from the paste, so this also covers the request by key.
        type(Qt::Key_Return);
        EXPECT_EQ(line(), row.result);
        EXPECT_EQ(archive(), std::vector<std::string> {row.expression + "=" + row.result});
    }
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(EvaluationTest, AnotherRequestEvaluatesTheResult)
{
    // The second request finds 5 in the line and archives 5=5.
    click({keypad::kTwo, keypad::kPlus, keypad::kThree, keypad::kEquals, keypad::kEquals});
    EXPECT_EQ(line(), "5");
    EXPECT_EQ(archive(), (std::vector<std::string> {"2+3=5", "5=5"}));
}

TEST_F(EvaluationTest, FurtherInputBuildsOnTheResult)
{
    // The plus goes after the 5 that replaced 2+3; no clear click is needed to carry on.
    click({keypad::kTwo, keypad::kPlus, keypad::kThree, keypad::kEquals});
    click({keypad::kPlus, keypad::kOne});
    EXPECT_EQ(line(), "5+1");
    click(keypad::kEquals);
    EXPECT_EQ(line(), "6");
}

TEST_F(EvaluationTest, FailureIsReportedAndChangesNothing)
{
    struct Row
    {
        const char *expression;
        std::string message;
    };
    // The positions agree with counting characters from 1: the star in 2+*3 and the zero in 1/0
    // are both third.
    const Row rows[] = {
        {"%3", std::string(kSyntaxError) + "2"},
        {"2+*3", std::string(kSyntaxError) + "3"},
        {"1/0", std::string(kCalculationError) + "3"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.expression);
        // The record of boxes grows from row to row, so each row checks for one more than before.
        const std::size_t boxesBefore = m_boxes.shown().size();
        putInLine(row.expression);
        click(keypad::kEquals);
        ASSERT_EQ(m_boxes.shown().size(), boxesBefore + 1);
        EXPECT_EQ(m_boxes.shown().back().caption, "String-Debug");
        EXPECT_EQ(m_boxes.shown().back().text, row.message);
        EXPECT_EQ(line(), row.expression);
        EXPECT_TRUE(archive().empty()) << "a failed evaluation archives nothing";
    }
}

TEST_F(EvaluationTest, PreviousResultLastsUntilAFailure)
{
    struct Row
    {
        const char *expression;
        const char *line; ///< after the request
    };
    // The rows depend on their order, as %0 is the previous result: 5*2 gives 10, then 1/0 fails.
    // Had the 10 survived, the last row would give 11 instead of 1.
    const Row rows[] = {
        {"2+3", "5"},
        {"%0*2", "10"},
        {"1/0", "1/0"},
        // The failure put the previous result back to its default.
        {"%0+1", "1"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.expression);
        putInLine(row.expression);
        click(keypad::kEquals);
        EXPECT_EQ(line(), row.line);
    }
}

TEST_F(EvaluationTest, LineCanBeCorrectedAfterAFailure)
{
    putInLine("1/0");
    click(keypad::kEquals);
    // Takes the 0 away and leaves 1/, which the 4 completes to 1/4. The failed attempt is not in
    // the archive.
    click(keypad::kRemoveLast);
    click(keypad::kFour);
    click(keypad::kEquals);
    EXPECT_EQ(line(), "0.25");
    EXPECT_EQ(archive(), std::vector<std::string> {"1/4=0.25"});
}

} // namespace
} // namespace velmo
