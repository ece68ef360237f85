// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's state between calculations, its placeholders, and texts that are deep or long.

#include "tests/evaluator/outcome.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

#if defined(__linux__)
#include <pthread.h>
#endif

namespace velmo {
namespace {

// Runs expressions through an Engine and compares the result or the error kind and position,
// written as text. Most tests start from an engine with two arguments, a default of 0 and degrees,
// then pass texts to the same engine one after another, because state such as the previous result
// carries over. A counting argument source shows when placeholders are read and with which
// indexes. Further cases push nesting depth, number conversion, text length and the C locale to
// their limits.
Engine calculatorEngine(int argumentCount = 2)
{
    Engine engine;
    engine.setArgumentCount(argumentCount);
    engine.setDefaultValue(0.0);
    engine.setAngleUnit(AngleUnit::Degrees);
    return engine;
}

// The engine is taken by reference so that its result or failure stays behind for the next text,
// which is what %0 reads.
std::string run(Engine &engine, std::string_view text)
{
    engine.setExpression(text);
    return outcome(engine);
}

std::string repeated(std::string_view piece, std::size_t count)
{
    std::string text;
    // Reserved up front, as some tests build texts of several million characters.
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

/// Answers every form with fixed values and counts how often it is asked.
class CountingSource : public ArgumentSource
{
public:
    // Gives 10 for %1 and 20 for %2. The value is returned even along with a failure, so the
    // engine has to look at the error kind.
    ArgumentRead readPlain(int k) override
    {
        ++plainReads;
        return {10.0 * k, plainFailure};
    }
    // The argument number and the index both show in the value: %1[2.5] gives 100 + 2.5 = 102.5.
    ArgumentRead readArrayElement(int k, double index) override
    {
        lastIndex = index;
        return {100.0 * k + index};
    }
    // Row and column land in different digits, so swapped indexes would show: argument 2, row 2,
    // column 4 gives 2024. The row is kept in lastIndex, which array reads use too.
    ArgumentRead readMatrixElement(int k, double row, double column) override
    {
        lastIndex = row;
        lastColumn = column;
        return {1000.0 * k + 10 * row + column};
    }
    // Counts the call before it can fail. A negative x throws, an x above 1000 gives infinity, and
    // the rest gives k * x, so one source covers each way a call can end.
    ArgumentRead call(int k, double x) override
    {
        ++calls;
        if (x < 0)
            throw std::runtime_error("no value below zero");
        if (x > 1000)
            return {std::numeric_limits<double>::infinity()};
        return {k * x};
    }

    int plainReads = 0;
    int calls = 0;
    double lastIndex = 0;
    double lastColumn = 0;
    ErrorKind plainFailure = ErrorKind::None;
};

TEST(EngineState, PercentZeroReadsThePreviousResultOrTheDefault)
{
    Engine engine = calculatorEngine();
    engine.setDefaultValue(7.0);
    EXPECT_EQ(run(engine, "%0"), "7"); // before any calculation: the default
    EXPECT_EQ(run(engine, "2+3"), "5");
    EXPECT_EQ(run(engine, "%0*2"), "10"); // after a success: the previous result
    EXPECT_EQ(run(engine, "1/0"), "error: calculation at 3");
    EXPECT_EQ(engine.result(), 10.0);  // a failure leaves the result until the next calculation
    EXPECT_EQ(run(engine, "%0"), "7"); // after a failure: the default again
    engine.setExpression("%0+1");
    engine.setExpression("%0+2"); // a new text does not touch the result
    // Both the default and the last successful result are 7 here, so 7 + 2 gives 9. The replaced
    // text %0+1 was never calculated.
    EXPECT_EQ(outcome(engine), "9");
}

TEST(EngineState, FailAfterSuccessIsACalculationErrorAtTheEnd)
{
    Engine engine = calculatorEngine();
    // At this size neighbouring doubles lie more than 1 apart, so adding 1 changes nothing.
    EXPECT_EQ(run(engine, "1e19 + 1  "), "10000000000000000000");
    engine.failAfterSuccess();
    EXPECT_EQ(engine.errorKind(), ErrorKind::Calculation);
    // The text is 10 characters long with its two trailing spaces, so the error stands at the very
    // end and not behind the last token.
    EXPECT_EQ(engine.errorPosition(), 10u);
    // The forced failure counts like a real one: %0 falls back to the default of 0 instead of
    // reading 1e19.
    EXPECT_EQ(run(engine, "%0"), "0");
}

TEST(EngineState, SetDefaultValueRestoresTheSuccessfulState)
{
    Engine engine = calculatorEngine();
    EXPECT_EQ(run(engine, "2+"), "error: syntax at 2");
    // Setting a default also clears the syntax error and becomes the current result, without any
    // calculation.
    engine.setDefaultValue(3.0);
    EXPECT_EQ(engine.errorKind(), ErrorKind::None);
    EXPECT_EQ(engine.result(), 3.0);
    EXPECT_EQ(run(engine, "%0"), "3");
}

TEST(Placeholders, WithoutASourcePlainReadsZeroAndIndexedFormsFail)
{
    // Positions count the characters read so far, including the token behind a placeholder: in
    // %1.5 the .5 is read first, so the error is at 4. %3 fails because only two arguments are
    // set, and the 20-digit number is read to its end at 21 before it is refused.
    const Row rows[] = {
        {"%1+%2", "0"},
        {"% 1", "0"},
        {"%1(5)", "0"}, // the call form gives 0
        {"%1[2]", "error: calculation at 5"},
        {"%1[2", "error: calculation at 4"},
        {"%1[1,2]", "error: calculation at 5"}, // fails at the ","
        {"%1.5", "error: syntax at 4"},
        {"%1e2", "error: syntax at 4"},
        {"%-1", "error: syntax at 2"},
        {"%a", "error: syntax at 2"},
        {"%", "error: syntax at 1"},
        {"%3", "error: syntax at 2"},
        {"%99999999999999999999", "error: syntax at 21"},
        {"%1(2", "error: syntax at 4"},
        {"%00", "0"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(evaluate(row.expression), row.expected) << "expression: " << row.expression;
}

TEST(Placeholders, PlainFormReadsItsSourceOncePerCalculation)
{
    Engine engine = calculatorEngine();
    CountingSource source;
    engine.setArgumentSource(&source);
    // With %1 as 10 and %2 as 20 this is 10 + 10 * 20 = 210.
    EXPECT_EQ(run(engine, "%1+%1*%2"), "210");
    EXPECT_EQ(source.plainReads, 2); // %1 once, %2 once
    EXPECT_EQ(run(engine, "%1+%1"), "20");
    EXPECT_EQ(source.plainReads, 3); // the cache does not outlive a calculation
}

TEST(Placeholders, CallFormAsksItsSourceEveryTime)
{
    Engine engine = calculatorEngine();
    CountingSource source;
    engine.setArgumentSource(&source);
    EXPECT_EQ(run(engine, "%1(2)+%1(2)"), "4");
    EXPECT_EQ(source.calls, 2);
    // The inner call gives 1 * 3 = 3 and the outer one 2 * 3 = 6. That is two more calls, so the
    // total becomes 4.
    EXPECT_EQ(run(engine, "%2(%1(3))"), "6");
    EXPECT_EQ(source.calls, 4);
}

TEST(Placeholders, IndexedFormsHandTheirIndexesToTheSource)
{
    Engine engine = calculatorEngine();
    CountingSource source;
    engine.setArgumentSource(&source);
    EXPECT_EQ(run(engine, "%1[2.5]"), "102.5");
    EXPECT_EQ(source.lastIndex, 2.5); // an array index as computed
    // Ties go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4, and the source answers
    // 2000 + 20 + 4.
    EXPECT_EQ(run(engine, "%2[2.5, 3.5]"), "2024");
    EXPECT_EQ(source.lastIndex, 2.0); // matrix indexes rounded, ties to even
    EXPECT_EQ(source.lastColumn, 4.0);
    EXPECT_EQ(run(engine, "%2[1,2"), "error: syntax at 6");
}

TEST(Placeholders, SourceFailuresEndTheCalculation)
{
    Engine engine = calculatorEngine();
    CountingSource source;
    engine.setArgumentSource(&source);
    source.plainFailure = ErrorKind::Syntax;
    EXPECT_EQ(run(engine, "%1+2"), "error: syntax at 3"); // after the token behind the placeholder
    source.plainFailure = ErrorKind::Calculation;
    EXPECT_EQ(run(engine, "1+%1"), "error: calculation at 4");
    EXPECT_EQ(run(engine, "%2(2000)"), "error: calculation at 8"); // not finite
    // The exception must not leave the engine: it turns into a calculation error like the infinity
    // above.
    EXPECT_EQ(run(engine, "%2(-1)"), "error: calculation at 6");   // the source threw
    // The same engine and source work again after the failures, and plainFailure, still set, does
    // not touch the call form.
    EXPECT_EQ(run(engine, "%2(1)"), "2");
}

TEST(Nesting, FiveThousandLevelsEvaluate)
{
    Engine engine = calculatorEngine();
    const std::size_t depth = 5000;
    EXPECT_EQ(run(engine, repeated("(", depth) + "1" + repeated(")", depth)), "1");
    EXPECT_EQ(run(engine, repeated("sin(", depth) + "0" + repeated(")", depth)), "0");
    // An even number of minus signs cancels out, so the result is 1 again.
    EXPECT_EQ(run(engine, repeated("-(", depth) + "1" + repeated(")", depth)), "1");
    // No source is set, so each call form gives 0 whatever its argument is.
    EXPECT_EQ(run(engine, repeated("%1(", depth) + "1" + repeated(")", depth)), "0");
}

TEST(Nesting, AMillionLevelsAreASyntaxErrorNotACrash)
{
    Engine engine = calculatorEngine();
    for (const char *piece : {"(", "sin(", "%1(", "-(", "%1[", "max(1,"}) {
        SCOPED_TRACE(piece);
        const std::string text = repeated(piece, 1'000'000);
        engine.setExpression(text);
        ASSERT_FALSE(engine.calculate());
        EXPECT_EQ(engine.errorKind(), ErrorKind::Syntax);
        // The error has to come after more than 5000 levels, the depth the test above relies on,
        // and before the end of the text, which shows that the engine stopped early. For max(1,
        // with its 6 characters that means a position above 30,000 and below 6,000,000.
        EXPECT_GT(engine.errorPosition(), 5000 * std::string_view(piece).size());
        EXPECT_LT(engine.errorPosition(), text.size());
    }
}

#if defined(__linux__)
struct ThreadOutcomes
{
    std::string shallow;
    std::string deep;
};

// Has the signature pthread_create expects. The engine lives on this thread, and the texts go back
// through the pointer, which the caller must keep alive until the join.
void *calculateOnThread(void *outcomes)
{
    Engine engine = calculatorEngine();
    auto *results = static_cast<ThreadOutcomes *>(outcomes);
    results->shallow = run(engine, repeated("(", 100) + "1" + repeated(")", 100));
    // Only the first 16 characters are kept, exactly "error: syntax at", because the position
    // depends on how deep this stack allows.
    results->deep = run(engine, repeated("(", 1'000'000)).substr(0, 16);
    return nullptr;
}

TEST(Nesting, TheBoundFollowsTheStackOfTheCallingThread)
{
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    // 256 KiB is far below the usual main thread stack, so a bound fixed for that one would
    // overrun here.
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, 256 * 1024), 0);
    ThreadOutcomes outcomes;
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attributes, calculateOnThread, &outcomes), 0);
    // The thread writes into a local of this function, so the join has to come before the results
    // are read and before the function returns.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    EXPECT_EQ(outcomes.shallow, "1");
    EXPECT_EQ(outcomes.deep, "error: syntax at");
}
#endif

TEST(NumberLiterals, ReadBitForBitAsTheDecimalConversion)
{
    // The lexer converts a number while it scans it; the value must be the decimal conversion's,
    // whatever the digits, the point and the exponent (written with white space or without).
    Engine engine = calculatorEngine();
    // The fixed seed yields the same literals on each run, so a failure can be repeated.
    std::mt19937 random(2024);
    for (int n = 0; n < 3000; ++n) {
        std::string text;
        const int digits = 1 + static_cast<int>(random() % 40);
        // Ranges from 0 to digits + 1. At 0 the text starts with the point, and the two highest
        // values are never reached by the loop, which gives a number without a point.
        const int point = static_cast<int>(random() % (digits + 2));
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        std::string spaced = text;
        if (random() % 3 == 0) {
            // Exponents run from -350 to 349, past both ends of the double range, so overflow and
            // underflow occur too.
            const std::string exponent = std::to_string(static_cast<int>(random() % 700) - 350);
            text += 'e' + exponent;
            // Spreads the same exponent out: 1.5e-12 becomes 1.5 E - 12. Literals without an
            // exponent stay equal in both forms.
            spaced += " E " + (exponent[0] == '-' ? "- " + exponent.substr(1) : exponent);
        }
        const DecimalReading expected = decimalTextToReal(text);
        for (const std::string &literal : {text, spaced}) {
            engine.setExpression(literal);
            // A literal too large for a double is a calculation error at its end, and there is no
            // value to compare.
            if (expected.overflow) {
                EXPECT_EQ(outcome(engine),
                          "error: calculation at " + std::to_string(literal.size()));
                continue;
            }
            ASSERT_TRUE(engine.calculate()) << "literal: " << literal;
            // Comparing bits is stricter than ==, which treats 0.0 and -0.0 as equal.
            EXPECT_EQ(std::bit_cast<uint64_t>(engine.result()),
                      std::bit_cast<uint64_t>(expected.value))
                << "literal: " << literal;
        }
    }
}

TEST(LongTexts, AMegabyteExpressionEvaluatesAndPositionsStayExact)
{
    Engine engine = calculatorEngine();
    std::string text = repeated("1.5+2.25+", 116'509) + "0"; // just over 1 MiB
    // Each pair adds 3.75 and each partial sum is a multiple of 0.25, so the doubles stay exact
    // and the product is the precise sum.
    EXPECT_EQ(run(engine, text), realToText(116'509 * 3.75));
    text += ')';
    EXPECT_EQ(run(engine, text), "error: syntax at " + std::to_string(text.size()));
    text.back() = '#';
    // A stray parenthesis is a valid token and is reported behind itself, while an unknown
    // character is reported where it stands, one position earlier.
    EXPECT_EQ(run(engine, text), "error: syntax at " + std::to_string(text.size() - 1));
}

/// Switches the C locale to one that writes a decimal comma, and back when it goes.
class CommaDecimalLocale
{
public:
    CommaDecimalLocale()
        : m_previous(std::setlocale(LC_ALL, nullptr))
    {
        for (const char *name : {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.CP1251"}) {
            // A locale may exist and still write a point, so the separator is checked as well as
            // the name.
            if (std::setlocale(LC_ALL, name) != nullptr
                && *std::localeconv()->decimal_point == ',') {
                m_active = true;
                return;
            }
        }
        // A candidate may have been set and then turned down for its separator, so the old locale
        // is restored here too.
        std::setlocale(LC_ALL, m_previous.c_str());
    }
    ~CommaDecimalLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
    bool active() const { return m_active; }

private:
    std::string m_previous;
    bool m_active = false;
};

TEST(Locale, NumbersIgnoreACommaDecimalLocale)
{
    // The locale applies to the whole process, so this object has to live until the last check and
    // then puts the old one back.
    const CommaDecimalLocale locale;
    if (!locale.active())
        GTEST_SKIP() << "no comma-decimal locale is installed";
    EXPECT_EQ(realToText(-1234.5), "-1234.5");
    EXPECT_EQ(decimalTextToReal("1.25").value, 1.25);
    // The comma is skipped rather than read as a decimal sign, even though the locale uses it as
    // one, so the digits join to 125.
    EXPECT_EQ(decimalTextToReal("1,25").value, 125);
    EXPECT_EQ(evaluate("1.5*3"), "4.5");
}

} // namespace
} // namespace velmo
