// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/elements/mathparse/mathparsefixture.h"

#include "elements/core/uitext.h"

#include <cmath>
#include <string>
#include <vector>

namespace velmo {
namespace {

// Runs expressions through one THIMathParse element and checks the number or the failure that
// comes out. Most tests call evaluate with an expression and an optional request value, then
// compare lastResult or the whole list of received results. Failures are read from the recorded
// message boxes, whose text is one of the two prefixes below followed directly by a character
// position. Results and boxes pile up within a test, so later checks have to look at the last
// entry or allow for the earlier ones. Settings go in through make, so a test that needs others
// changes them before that call.
const std::string kSyntax = "Ошибка синтаксиса в элементе MathParser\r\nОбнаружена в позиции ";
const std::string kCalculation = "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции ";

TEST_F(MathParseTest, SetExpressionTakesOnlyStrings)
{
    THIMathParse &parser = make();
    parser.setExpression(TData("2+3"));
    // An integer, a real and an empty value must each leave "2+3" in force, so the calculation
    // still gives 5.
    parser.setExpression(TData(7));
    parser.setExpression(TData(1.5));
    parser.setExpression(TData());
    parser.calculate();
    EXPECT_EQ(lastResult(), TData(5.0));
}

TEST_F(MathParseTest, SetExpressionLeavesTheResultAlone)
{
    THIMathParse &parser = make();
    evaluate("2+3");
    parser.setExpression(TData("%0"));
    EXPECT_EQ(m_results.received().size(), 1u) << "nothing is calculated";
    // %0 now reads the 5 left by evaluate, which shows that a new expression does not clear the
    // previous result.
    parser.calculate();
    EXPECT_EQ(lastResult(), TData(5.0));
}

TEST_F(MathParseTest, InitialExpressionReadsArgumentOneFromTheRequestValue)
{
    THIMathParse &parser = make();
    parser.calculate(TData(7));
    parser.calculate();
    // Text is read as a number with its letters passed over: "12abc3" counts as 123. The call
    // before it brings no request value and gives 0.
    parser.calculate(TData("12abc3"));
    parser.calculate(TData(2.5));
    EXPECT_EQ(m_results.received(),
              (std::vector<TData> {TData(7.0), TData(0.0), TData(123.0), TData(2.5)}));
}

TEST_F(MathParseTest, UnlinkedArgumentsReadTheRequestValueThenItsChain)
{
    make();
    evaluate("%1+%2", TData::chain({TData(2), TData(3)}));
    EXPECT_EQ(lastResult(), TData(5.0));
    evaluate("%1+%2", TData(2));
    EXPECT_EQ(lastResult(), TData(2.0)) << "nothing chained: %2 is empty, so 0";
    // %2 is met first and takes 2, then %1 takes the chained 3, so the sum is 2*10+3 = 23. Binding
    // by number would give 32.
    evaluate("%2*10+%1", TData::chain({TData(2), TData(3)}));
    EXPECT_EQ(lastResult(), TData(23.0)) << "the order of first reading decides, not the number";
    // The second %1 reuses the 2 already read. Taking the next chained value instead would give
    // 2+3 = 5.
    evaluate("%1+%1", TData::chain({TData(2), TData(3)}));
    EXPECT_EQ(lastResult(), TData(4.0)) << "a plain placeholder reads once per calculation";
    evaluate("%1+%2", TData::chain({TData(2), TData(3)}));
    EXPECT_EQ(lastResult(), TData(5.0)) << "each calculation starts from its own request value";
}

TEST_F(MathParseTest, PercentZeroIsThePreviousResultOrTheDefaultAfterAFailure)
{
    THIMathParse::Settings settings = mainWindowSettings();
    settings.defaultValue = 7.0;
    make(settings);
    evaluate("%0");
    EXPECT_EQ(lastResult(), TData(7.0));
    evaluate("2+3");
    evaluate("%0*2");
    EXPECT_EQ(lastResult(), TData(10.0));
    // The division fails and sends no result, and it also drops the 10 calculated before, so the
    // next %0 falls back to 7.
    evaluate("1/0");
    evaluate("%0");
    EXPECT_EQ(lastResult(), TData(7.0));
}

TEST_F(MathParseTest, RealResultKindSendsTheRealItself)
{
    make();
    evaluate("5/2");
    EXPECT_EQ(lastResult(), TData(2.5));
}

TEST_F(MathParseTest, IntegerResultKindRoundsHalfToEvenAndKeepsTheLow32Bits)
{
    struct Row
    {
        const char *expression;
        int32_t expected;
    };
    // The first rows settle halves: 2.5 goes to 2 and 3.5 to 4, each to the even neighbour. The
    // large ones are rounded first and then cut to 32 bits: 4294967301 is 2^32+5 and leaves 5,
    // 2^31 turns into the lowest int32_t, and -12884901895 is -(3*2^32+7) and leaves -7. That
    // lowest value is written as a subtraction because 2147483648 does not fit an int.
    const Row rows[] = {
        {"5/2", 2},
        {"7/2", 4},
        {"-5/2", -2},
        {"2.4999", 2},
        {"4294967301", 5},
        {"2147483648", -2147483647 - 1},
        {"-12884901895", -7},
        // The largest binary64 below 2^63 still has a 64-bit integer.
        {"9223372036854774784", -1024},
    };
    THIMathParse::Settings settings = mainWindowSettings();
    settings.resultKind = ResultKind::Integer;
    make(settings);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.expression);
        evaluate(row.expression);
        EXPECT_EQ(lastResult(), TData(row.expected));
    }
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(MathParseTest, IntegerResultOfMagnitude2To63IsACalculationError)
{
    THIMathParse::Settings settings = mainWindowSettings();
    settings.resultKind = ResultKind::Integer;
    settings.defaultValue = 3.0;
    THIMathParse &parser = make(settings);
    // The limit is on the magnitude, so -2^63 fails as well, although a signed 64-bit integer
    // could hold it.
    const char *const tooLarge[] = {"9223372036854775808", "-9223372036854775808", "1e300"};
    for (const char *expression : tooLarge) {
        SCOPED_TRACE(expression);
        evaluate(expression);
    }
    EXPECT_TRUE(m_results.received().empty());
    ASSERT_EQ(m_boxes.shown().size(), 3u);
    EXPECT_EQ(m_boxes.shown()[0].text, kCalculation + "19") << "at the end of the text";
    EXPECT_EQ(m_boxes.shown()[2].text, kCalculation + "5");

    parser.setExpression(TData("%0"));
    parser.calculate();
    EXPECT_EQ(lastResult(), TData(3)) << "the failure resets %0 to the default value";
}

TEST_F(MathParseTest, LinkedFailedReceivesTheErrorKindAndNoBoxIsShown)
{
    THIMathParse &parser = make();
    Recorder failures;
    // A link on failed takes the place of the message box, which is why the box list has to stay
    // empty below.
    link(parser.failed, failures.input);
    evaluate("2+*3");
    evaluate("1/0");
    evaluate("");
    // 0 stands for a syntax error and 1 for a calculation error. An empty expression counts as a
    // syntax error.
    EXPECT_EQ(failures.received(), (std::vector<TData> {TData(0), TData(1), TData(0)}));
    EXPECT_TRUE(m_boxes.shown().empty());
    EXPECT_TRUE(m_results.received().empty());
}

TEST_F(MathParseTest, UnlinkedFailedShowsTheErrorBoxWithKindAndPosition)
{
    struct Row
    {
        const char *expression;
        std::string text;
    };
    // In "2+*3" the star is the third character, hence 3. The failing division and square root are
    // reported at the last character of the text, 3 and 8, and an empty text gives 0.
    const Row rows[] = {
        {"2+*3", kSyntax + "3"}, {"1/0", kCalculation + "3"},      {"", kSyntax + "0"},
        {"%3", kSyntax + "2"},   {"sqrt(-1)", kCalculation + "8"},
    };
    make();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.expression);
        // Boxes from earlier rows stay in the list, so each row checks that exactly one more was
        // added.
        const std::size_t before = m_boxes.shown().size();
        evaluate(row.expression);
        ASSERT_EQ(m_boxes.shown().size(), before + 1);
        const RecordingMessageBox::Shown &box = m_boxes.shown().back();
        EXPECT_EQ(box.owner, MessageOwner::MainWindow);
        EXPECT_EQ(box.caption, "String-Debug");
        EXPECT_EQ(box.text, row.text);
    }
    EXPECT_TRUE(m_results.received().empty());
    evaluate("1+1");
    EXPECT_EQ(lastResult(), TData(2.0)) << "the element stays usable after a failure";
}

// A stand-in translation that marks every text it is given, so the test sees which pieces were
// translated: the message is, the position after it is not.
std::string markedTranslation(const char *source)
{
    return std::string("[") + source + "]";
}

TEST_F(MathParseTest, ErrorBoxTranslatesTheMessageAndKeepsThePosition)
{
    const TextTranslator before = setTextTranslator(markedTranslation);
    make();
    evaluate("2+*3");
    evaluate("1/0");
    // The translator is global, so the former one goes back before the first ASSERT, which could
    // leave the test early and keep the marking one installed for later tests.
    setTextTranslator(before);
    ASSERT_EQ(m_boxes.shown().size(), 2u);
    EXPECT_EQ(m_boxes.shown()[0].caption, "String-Debug");
    EXPECT_EQ(m_boxes.shown()[0].text, "[" + kSyntax + "]3");
    EXPECT_EQ(m_boxes.shown()[1].text, "[" + kCalculation + "]3");
}

TEST_F(MathParseTest, FailureMarkerInTheRequestValueFailsTheCalculation)
{
    struct Row
    {
        int32_t integerPart;
        std::string text;
    };
    // The integer part selects the kind of error: 1 and 5 give a calculation error, 0 and -1 a
    // syntax error. Position 2 is the end of "%1".
    const Row rows[] = {
        {1, kCalculation + "2"},
        {5, kCalculation + "2"},
        {0, kSyntax + "2"},
        {-1, kSyntax + "2"},
    };
    make();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.integerPart);
        evaluate("%1",
                 TData::fromParts(DataKind::Empty, row.integerPart, 0.0, "MathParse Exception"));
        ASSERT_FALSE(m_boxes.shown().empty());
        EXPECT_EQ(m_boxes.shown().back().text, row.text);
    }
    EXPECT_TRUE(m_results.received().empty());

    // This value and the next each differ from a failure marker in one respect, first the text and
    // then the kind. Both are then read as plain arguments worth 0.
    evaluate("%1", TData::fromParts(DataKind::Empty, 1, 0.0, "something else"));
    EXPECT_EQ(lastResult(), TData(0.0)) << "only the marker text fails";
    evaluate("%1", TData::fromParts(DataKind::String, 1, 0.0, "MathParse Exception"));
    EXPECT_EQ(lastResult(), TData(0.0)) << "only an empty value carries the marker";
}

TEST_F(MathParseTest, StringArgumentBeyondTheRealRangeIsACalculationError)
{
    make();
    evaluate("%1", TData("1e999"));
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    // Only the prefix is compared, so the reported position is left open here.
    EXPECT_EQ(m_boxes.shown()[0].text.substr(0, kCalculation.size()), kCalculation);
}

TEST_F(MathParseTest, ExpressionTextIsReadInWindows1251Characters)
{
    make();
    // "пи" is an unknown name ending at character 4; in UTF-8 bytes it would end at 6.
    evaluate("1+пи");
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].text, kSyntax + "4");
}

} // namespace
} // namespace velmo
