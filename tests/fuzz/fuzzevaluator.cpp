// SPDX-License-Identifier: GPL-3.0-or-later
// velmo-fuzz: the evaluator on arbitrary bytes. Each input is one calculation (with an argument
// source that sometimes fails), the number conversions on its text and on raw doubles, and the
// Windows-1251 conversions both ways. See fuzzinput.h for how an input is taken apart.

#include "evaluator/engine.h"
#include "tests/fuzz/cp1251checks.h"
#include "tests/fuzz/fuzzarguments.h"
#include "tests/fuzz/fuzzcheck.h"
#include "tests/fuzz/fuzzinput.h"
#include "tests/fuzz/numbertextchecks.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace velmo::fuzz {

namespace {

// A byte with code 1 ends the text wherever it stands.
std::size_t readableLength(std::string_view text)
{
    const std::size_t end = text.find('\x01');
    return end == std::string_view::npos ? text.size() : end;
}

void checkFailure(const Engine &engine, std::string_view text)
{
    check(engine.errorKind() == ErrorKind::Syntax || engine.errorKind() == ErrorKind::Calculation,
          "a failed calculation reports no error kind", text);
    check(engine.errorPosition() <= readableLength(text), "error position beyond the text", text);
}

// "%0" reads the last result, and after a failure the default value.
void checkLastResult(Engine &engine, FuzzArguments &arguments, const FuzzInput &input)
{
    const double result = engine.result();
    engine.setExpression("%0");
    arguments.startCalculation();
    check(engine.calculate() && engine.result() == result, "%0 is not the last result", input.text);
    engine.failAfterSuccess();
    check(engine.errorKind() == ErrorKind::Calculation,
          "failAfterSuccess left no calculation error", input.text);
    arguments.startCalculation();
    check(engine.calculate() && engine.result() == input.defaultValue,
          "%0 after a failure is not the default value", input.text);
}

void checkCalculation(const FuzzInput &input)
{
    FuzzArguments arguments(input.argumentCount, input.values, input.failurePattern);
    Engine engine;
    engine.setArgumentCount(input.argumentCount);
    engine.setDefaultValue(input.defaultValue);
    engine.setAngleUnit(input.angleUnit);
    engine.setArgumentSource(&arguments);
    engine.setExpression(input.text);
    arguments.startCalculation();
    if (!engine.calculate()) {
        checkFailure(engine, input.text);
        return;
    }
    check(engine.errorKind() == ErrorKind::None, "a successful calculation reports an error",
          input.text);
    check(std::isfinite(engine.result()), "a calculation produced a NaN or an infinity",
          input.text);
    checkRealText(engine.result());
    checkLastResult(engine, arguments, input);
}

} // namespace

} // namespace velmo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    using namespace velmo::fuzz;
    const FuzzInput input = splitFuzzInput(data, size);
    checkCalculation(input);
    checkNumberReadings(input.text);
    checkWindows1251RoundTrips(input.text);
    for (const double value : input.rawDoubles) {
        // The program never holds a NaN or an infinity, and the text form has none.
        if (std::isfinite(value))
            checkRealText(value);
    }
    return 0;
}
