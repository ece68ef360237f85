// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/datapoint.h"
#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"
#include "evaluator/engine.h"

#include <deque>
#include <string>

namespace velmo {

/// How `resultReady` carries a result.
enum class ResultKind {
    Integer = 0, ///< rounded half to even, sent as the low 32 bits of the 64-bit integer
    Real = 1,    ///< sent as the real itself
};

/// The evaluator element: holds an expression and the engine's state, calculates on request and
/// reports the result on `resultReady`, or the failure on `failed` (when linked) or in a message
/// box (when not).
class THIMathParse final : private ArgumentSource
{
public:
    /// The properties, applied once in the order listed.
    struct Settings
    {
        /// Placeholders %1..%n are valid.
        int argumentCount = 0;
        /// The expression before any `setExpression`, UTF-8.
        std::string expression;
        /// How the result is sent.
        ResultKind resultKind = ResultKind::Real;
        /// The value of "%0" before the first success and after every failure.
        double defaultValue = 0.0;
        /// How the trigonometric functions read angles.
        AngleUnit angleUnit = AngleUnit::Degrees;
    };

    /// An evaluator with `settings`.
    explicit THIMathParse(const Settings &settings);
    THIMathParse(const THIMathParse &) = delete;
    THIMathParse &operator=(const THIMathParse &) = delete;

    /// Runs one calculation; the value carried is the request value that unlinked arguments read.
    InputPoint calculate {[this](const TData &value) {
        onCalculate(value);
    }};
    /// Replaces the expression with the string carried; a value of any other kind is ignored.
    InputPoint setExpression {[this](const TData &value) {
        onSetExpression(value);
    }};
    /// Fired with the result after a successful calculation.
    OutputPoint resultReady;
    /// Fired with 0 (syntax error) or 1 (calculation error) after a failed calculation; when it
    /// is unlinked a message box reports the failure instead.
    OutputPoint failed;

    /// Where argument K (1-based) is read from; unlinked, it reads the request value.
    DataPoint &argument(int k);

private:
    void onCalculate(const TData &request);
    void onSetExpression(const TData &value);
    void reportFailure();

    ArgumentRead readPlain(int k) override;
    ArgumentRead readArrayElement(int k, double index) override;
    ArgumentRead readMatrixElement(int k, double row, double column) override;
    ArgumentRead call(int k, double x) override;

    /// The linked source's answer for argument K, or the empty value when it has none.
    TData askSource(int k, const TData &request) const;
    /// The request value's head; the request value moves on to the next value of its chain.
    TData takeRequestValue();

    Engine m_engine;
    ResultKind m_resultKind;
    std::deque<DataPoint> m_arguments;
    /// Copy of the value that came with the last `calculate`, consumed by unlinked reads.
    TData m_request;
};

} // namespace velmo
