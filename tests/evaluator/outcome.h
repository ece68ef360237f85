// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evaluator/cp1251.h"
#include "evaluator/engine.h"
#include "evaluator/numbertext.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace velmo {

/// What a calculation gave, as velmo-eval prints it: the value in the number text form, or
/// "error: syntax at N" / "error: calculation at N". Table rows compare against this.
inline std::string outcome(Engine &engine)
{
    if (engine.calculate())
        return realToText(engine.result());
    return (engine.errorKind() == ErrorKind::Syntax ? "error: syntax at "
                                                    : "error: calculation at ")
        + std::to_string(engine.errorPosition());
}

/// Evaluates UTF-8 text on a fresh engine set up as the calculator's: two arguments, default 0.
inline std::string evaluate(std::string_view utf8, AngleUnit unit = AngleUnit::Degrees)
{
    Engine engine;
    engine.setArgumentCount(2);
    engine.setDefaultValue(0.0);
    engine.setAngleUnit(unit);
    engine.setExpression(utf8ToWindows1251(utf8));
    return outcome(engine);
}

/// `head`, then `zeros` zeros, then `tail`: the long texts of extreme magnitudes.
inline std::string withZeros(std::string_view head, std::size_t zeros, std::string_view tail = {})
{
    std::string text(head);
    text.append(zeros, '0');
    text.append(tail);
    return text;
}

struct Row
{
    const char *expression;
    const char *expected;
};

} // namespace velmo
