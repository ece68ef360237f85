// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/tarray.h"
#include "elements/core/thivaluestore.h"
#include "elements/core/tmatrix.h"
#include "elements/core/valuepoint.h"
#include "tests/elements/mathparse/mathparsefixture.h"

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmo {
namespace {

// Checks where the evaluator gets the values of its numbered placeholders. A plain %1 reads its
// linked source or falls back to the request value, %1(x) passes an argument to the source, and
// the bracket forms fetch an element of an array or a matrix. The sources here log what they are
// asked, so the tests see the number and kind of requests as well as the result. A failed
// calculation shows one message box that begins with this text and sends no result.
const std::string kCalculation = "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции ";

// An array of reals at whole indexes 0..n-1; element 1 is empty.
class SampleArray final : public TArray
{
public:
    // Index 1 answers with an empty value and an unknown index with no value at all, so both ways
    // of lacking an element can be tested. Index 2 holds text, which the evaluator has to convert
    // to a number.
    std::optional<TData> item(const TData &index) const override
    {
        requested.push_back(index);
        const double i = index.toReal();
        if (i == 0)
            return TData(10.0);
        if (i == 1)
            return TData();
        if (i == 2)
            return TData("30");
        return std::nullopt;
    }
    // Mutable because item() is const and still has to log each index it is given.
    mutable std::vector<TData> requested;
};

// A matrix whose element (r, c) is r*10 + c for r, c in 1..3, empty elsewhere.
class SampleMatrix final : public TMatrix
{
public:
    TData item(int32_t row, int32_t column) const override
    {
        // Rows and columns start at 1, so index 0 already lies outside and gives an empty value.
        if (row < 1 || row > 3 || column < 1 || column > 3)
            return TData();
        return TData(row * 10 + column);
    }
};

// A source that answers from a function and counts how often it is asked.
struct CountingSource
{
    explicit CountingSource(std::function<TData(const TData &)> answer)
        : answer(std::move(answer))
    { }
    std::function<TData(const TData &)> answer;
    std::vector<TData> requests;
    // The answer captures this, so the object has to stay at its address while the point is
    // linked. Each request is logged before it is answered.
    ValuePoint point {ValuePoint::Answer([this](const TData &request) {
        requests.push_back(request);
        return answer(request);
    })};
};

class MathParseSourcesTest : public MathParseTest
{
protected:
    // The tests link only the first two arguments, which leaves %3 as the placeholder without a
    // source.
    THIMathParse &makeWithThreeArguments()
    {
        return make({3, "%1", ResultKind::Real, 0.0, AngleUnit::Radians});
    }

    void expectCalculationError(const char *expression)
    {
        SCOPED_TRACE(expression);
        // The counts are taken before the evaluation, so this helper can be called several times
        // in a row within one test.
        const std::size_t before = m_boxes.shown().size();
        const std::size_t results = m_results.received().size();
        evaluate(expression);
        // Stops the helper if no box appeared, since the next line reads the last one.
        ASSERT_EQ(m_boxes.shown().size(), before + 1);
        // Only the beginning is compared; the position that follows differs between expressions.
        EXPECT_EQ(m_boxes.shown().back().text.substr(0, kCalculation.size()), kCalculation);
        EXPECT_EQ(m_results.received().size(), results);
    }
};

TEST_F(MathParseSourcesTest, LinkedSourcesAreReadAndTheRequestValueIsLeftForTheOthers)
{
    THIMathParse &parser = makeWithThreeArguments();
    THIValueStore digit(TData("12abc3"));
    CountingSource position([](const TData &) { return TData(2); });
    pull(parser.argument(1), digit.value);
    pull(parser.argument(2), position.point);

    // The text "12abc3" reads as 123, so 123*10^2 gives 12300, %2 adds 2 and the request value
    // adds 0.5 through the unlinked %3. Although %2 appears twice, its source is asked once.
    evaluate("%1*(10^%2)+%2+%3", TData(0.5));
    EXPECT_EQ(lastResult(), TData(12302.5));
    EXPECT_EQ(position.requests.size(), 1u) << "a plain placeholder asks its source once";
}

TEST_F(MathParseSourcesTest, SourceWithoutValueFallsBackToTheRequestValue)
{
    THIMathParse &parser = makeWithThreeArguments();
    CountingSource silent([](const TData &) { return TData(); });
    CountingSource marker([](const TData &) {
        // This value is of kind Empty like the silent source's answer, but it carries a text. It
        // leads to a calculation error, where the plain empty value falls back to the request
        // value 4.
        return TData::fromParts(DataKind::Empty, 1, 0.0, "MathParse Exception");
    });
    pull(parser.argument(1), silent.point);
    pull(parser.argument(2), marker.point);

    evaluate("%1", TData(4));
    EXPECT_EQ(lastResult(), TData(4.0));
    expectCalculationError("%2");
}

TEST_F(MathParseSourcesTest, CallFormHandsTheSourceTheRealArgumentEachTime)
{
    THIMathParse &parser = makeWithThreeArguments();
    CountingSource square([](const TData &x) { return TData(x.toReal() * x.toReal()); });
    CountingSource empty([](const TData &) { return TData(); });
    pull(parser.argument(1), square.point);
    pull(parser.argument(2), empty.point);

    // Each call asks the source again, even with the same argument, so two requests of 3.0 are
    // logged and 9+9 gives 18. A plain placeholder would have asked once.
    evaluate("%1(3)+%1(3)");
    EXPECT_EQ(lastResult(), TData(18.0));
    EXPECT_EQ(square.requests, (std::vector<TData> {TData(3.0), TData(3.0)}));
    evaluate("%3(5)+1");
    EXPECT_EQ(lastResult(), TData(1.0)) << "no source: the call form gives 0";
    // An unlinked call gives 0, but a linked source that answers with an empty value is an error.
    expectCalculationError("%2(1)");
}

TEST_F(MathParseSourcesTest, ArrayFormFetchesTheElementAtTheIndex)
{
    THIMathParse &parser = makeWithThreeArguments();
    auto array = std::make_shared<SampleArray>();
    THIValueStore arraySource(TData::fromArray(array));
    THIValueStore notArray(TData(5));
    pull(parser.argument(1), arraySource.value);
    pull(parser.argument(2), notArray.value);

    // The index may itself be an expression: 1+1 selects element 2, and 10 plus the text "30"
    // gives 40.
    evaluate("%1[0]+%1[1+1]");
    EXPECT_EQ(lastResult(), TData(40.0));
    EXPECT_EQ(array->requested.back(), TData(2.0)) << "the index is handed over as a real";
    // Four ways to fail: an empty element, an index the array does not have, a source that holds a
    // number, and no source at all.
    expectCalculationError("%1[1]");
    expectCalculationError("%1[7]");
    expectCalculationError("%2[0]");
    expectCalculationError("%3[0]");
}

TEST_F(MathParseSourcesTest, MatrixFormRoundsBothIndexesHalfToEven)
{
    THIMathParse &parser = makeWithThreeArguments();
    THIValueStore matrixSource(TData::fromMatrix(std::make_shared<SampleMatrix>()));
    THIValueStore arraySource(TData::fromArray(std::make_shared<SampleArray>()));
    pull(parser.argument(1), matrixSource.value);
    pull(parser.argument(2), arraySource.value);

    evaluate("%1[1,3]");
    EXPECT_EQ(lastResult(), TData(13.0));
    // Both halves go to the even neighbour, 2.5 to 2 and 1.5 to 2, so element (2,2) gives 22.
    // Rounding halves up would give 32.
    evaluate("%1[2.5,1.5]");
    EXPECT_EQ(lastResult(), TData(22.0));
    // An element outside the matrix, an index far beyond 32 bits, an array in place of a matrix
    // and a missing source all end in the same error.
    expectCalculationError("%1[0,1]");
    expectCalculationError("%1[1e300,1]");
    expectCalculationError("%2[0,0]");
    expectCalculationError("%3[1,1]");
}

} // namespace
} // namespace velmo
