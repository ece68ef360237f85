// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evaluator/names.h"

namespace velmo {

/// How many arguments a function takes between its parentheses.
enum class Arity : uint8_t {
    One,       ///< sin(x)
    Two,       ///< atan(y, x), log(b, x)
    OneOrTwo,  ///< round(x), round(x, d); d is 1 when omitted
    OneOrMore, ///< min(x, y, ...); folded while reading, never applied as a whole
};

Arity arityOf(Name function);

/// Applies a function of arity One, Two or OneOrTwo to its arguments (`second` is ignored by the
/// one-argument functions). `angleFactor` is 1 for radians and pi/180 for degrees.
double applyFunction(Name function, double first, double second, double angleFactor);

} // namespace velmo
