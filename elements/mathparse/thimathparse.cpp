// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/mathparse/thimathparse.h"

#include "elements/core/services.h"
#include "elements/core/tarray.h"
#include "elements/core/tmatrix.h"
#include "elements/core/uitext.h"
#include "evaluator/cp1251.h"
#include "evaluator/numbertext.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <optional>

namespace velmo {

namespace {

// A source passes on another evaluator's failure as an empty value carrying this text; its integer
// part tells the kind (positive: calculation error, otherwise syntax error).
constexpr const char *kFailureMarker = "MathParse Exception";

constexpr const char *kCaption = "String-Debug";
constexpr const char *kSyntaxMessage =
    QT_TRANSLATE_NOOP("velmo", "Ошибка синтаксиса в элементе MathParser\r\nОбнаружена в позиции ");
constexpr const char *kCalculationMessage =
    QT_TRANSLATE_NOOP("velmo", "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции ");

// 2^63, exactly representable as a double and the first value above the range of int64_t.
constexpr double kTwoTo63 = 9223372036854775808.0;

ArgumentRead calculationError()
{
    return {0.0, ErrorKind::Calculation};
}

// The text is what separates a passed-on failure from a source that simply has no value; both are
// empty.
bool isFailureMarker(const TData &value)
{
    return value.isEmpty() && value.textPart() == kFailureMarker;
}

// The value of an argument as a number. A string that overflows binary64 cannot stand for a
// number at all, so it fails the calculation as an overflowing literal in the text would.
ArgumentRead toNumber(const TData &value)
{
    switch (value.kind()) {
    case DataKind::Integer:
        return {static_cast<double>(value.integerPart())};
    case DataKind::String: {
        const DecimalReading reading = decimalTextToReal(value.textPart());
        if (reading.overflow)
            return calculationError();
        return {reading.value};
    }
    case DataKind::Real:
        return {value.realPart()};
    // Any other kind, the empty value included, counts as 0, so callers for which empty means an
    // error must test for it first.
    default:
        return {0.0};
    }
}

// A matrix index: the real rounded half to even; nothing when no 32-bit index is that value.
std::optional<int32_t> matrixIndex(double value)
{
    const double whole = std::nearbyint(value);
    // Negated so that NaN, which fails both comparisons, gives nothing instead of reaching the
    // cast. Halves were rounded to even before: 2.5 becomes 2 and 3.5 becomes 4.
    if (!(whole >= INT32_MIN && whole <= INT32_MAX))
        return std::nullopt;
    return static_cast<int32_t>(whole);
}

} // namespace

THIMathParse::THIMathParse(const Settings &settings)
    : m_resultKind(settings.resultKind)
    , m_arguments(settings.argumentCount > 0 ? settings.argumentCount : 0)
{
    m_engine.setArgumentCount(settings.argumentCount);
    // The engine takes its expression in Windows-1251 while the element's texts are UTF-8, so it
    // is converted here and again in `onSetExpression`.
    m_engine.setExpression(utf8ToWindows1251(settings.expression));
    m_engine.setDefaultValue(settings.defaultValue);
    m_engine.setAngleUnit(settings.angleUnit);
    // The engine reads arguments back through this object's private overrides; deleting the copy
    // operations keeps it from being tied to another element.
    m_engine.setArgumentSource(this);
}

DataPoint &THIMathParse::argument(int k)
{
    assert(k >= 1 && k <= static_cast<int>(m_arguments.size()));
    return m_arguments[k - 1];
}

void THIMathParse::onSetExpression(const TData &value)
{
    if (value.kind() == DataKind::String)
        m_engine.setExpression(utf8ToWindows1251(value.textPart()));
}

void THIMathParse::onCalculate(const TData &request)
{
    // Copied anew for each run because unlinked reads take values off the chain; the next
    // calculation starts again from the head of its own request.
    m_request = request;
    if (!m_engine.calculate()) {
        reportFailure();
        return;
    }
    const double value = m_engine.result();
    if (m_resultKind == ResultKind::Real) {
        resultReady.fire(TData(value));
        return;
    }
    const double whole = std::nearbyint(value);
    // Negated so that NaN fails as well as infinities and magnitudes from 2^63 up; the cast to
    // int64_t below is defined only for values that fit.
    if (!(std::fabs(whole) < kTwoTo63)) {
        // The calculation itself succeeded, so the engine must be switched to failure first:
        // `reportFailure` takes the error kind and position from it.
        m_engine.failAfterSuccess();
        reportFailure();
        return;
    }
    const auto wide = static_cast<int64_t>(whole);
    // Going through uint32_t drops the high half: 4294967297 is sent as 1, and 2147483648 as
    // -2147483648.
    resultReady.fire(TData(static_cast<int32_t>(static_cast<uint32_t>(wide))));
}

void THIMathParse::reportFailure()
{
    const bool syntax = m_engine.errorKind() == ErrorKind::Syntax;
    if (failed.isLinked()) {
        failed.fire(TData(syntax ? 0 : 1));
        return;
    }
    std::string text = translatedText(syntax ? kSyntaxMessage : kCalculationMessage);
    // The position is appended after translation, since only the message without a number is a
    // translatable text.
    text += std::to_string(m_engine.errorPosition());
    Services::messageBox().show(MessageOwner::MainWindow, kCaption, text);
}

// An argument number out of range, an unlinked point and a source without a value all give an
// empty value, which lets `readPlain` treat them alike.
TData THIMathParse::askSource(int k, const TData &request) const
{
    if (k < 1 || k > static_cast<int>(m_arguments.size()))
        return TData();
    const DataPoint &source = m_arguments[k - 1];
    return source.isLinked() ? source.read(request) : TData();
}

// Each call uses up one value: with the chain 5, 7, the first two calls return 5 and 7 and later
// ones an empty value, which `readPlain` turns into 0.
TData THIMathParse::takeRequestValue()
{
    TData value = m_request.head();
    m_request = m_request.next() ? *m_request.next() : TData();
    return value;
}

ArgumentRead THIMathParse::readPlain(int k)
{
    TData value = askSource(k, TData());
    // A plain empty answer means the source has no value; the marker is an answer.
    if (value.isEmpty() && !isFailureMarker(value))
        value = takeRequestValue();
    // Tested after the fallback, so a marker that arrives in the request value fails the read too.
    // An integer part of 0 means a syntax error.
    if (isFailureMarker(value))
        return {0.0, value.integerPart() > 0 ? ErrorKind::Calculation : ErrorKind::Syntax};
    return toNumber(value);
}

// Unlike a plain read, this never falls back to the request value: a source without an array, or a
// missing or empty element, is a calculation error. The index goes to the array unrounded.
ArgumentRead THIMathParse::readArrayElement(int k, double index)
{
    const TData answer = askSource(k, TData());
    if (!answer.array())
        return calculationError();
    const std::optional<TData> element = answer.array()->item(TData(index));
    if (!element || element->isEmpty())
        return calculationError();
    return toNumber(*element);
}

ArgumentRead THIMathParse::readMatrixElement(int k, double row, double column)
{
    const TData answer = askSource(k, TData());
    if (!answer.matrix())
        return calculationError();
    const std::optional<int32_t> rowIndex = matrixIndex(row);
    const std::optional<int32_t> columnIndex = matrixIndex(column);
    // Both indexes must fit in 32 bits before the matrix is asked; an index such as 1e10 is a
    // calculation error.
    if (!rowIndex || !columnIndex)
        return calculationError();
    const TData element = answer.matrix()->item(*rowIndex, *columnIndex);
    if (element.isEmpty())
        return calculationError();
    return toNumber(element);
}

// Hands `x` to the source as the request. The link is tested here and not left to `askSource`,
// because an unlinked argument yields 0 while a linked one that answers empty is a calculation
// error.
ArgumentRead THIMathParse::call(int k, double x)
{
    if (k < 1 || k > static_cast<int>(m_arguments.size()) || !m_arguments[k - 1].isLinked())
        return {0.0};
    const TData answer = m_arguments[k - 1].read(TData(x));
    if (answer.isEmpty())
        return calculationError();
    return toNumber(answer);
}

} // namespace velmo
