// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace velmo {

/// Every name the language knows; a name token carries one of these. Latin letters are
/// case-insensitive ("PI", "Sin"), so the lexer lowers them before looking a name up.
enum class Name : uint8_t {
    Unknown, ///< any other letter sequence, e.g. "x" or "mod3": a syntax error as an operand
    // Constants.
    Pi,
    E,
    // Word operators: "and", "or", "xor" (level 6), "div", "mod" (level 3).
    And,
    Or,
    Xor,
    Div,
    Mod,
    // Functions; "asin" and "acos" are read as Arcsin and Arccos.
    Cos,
    Sin,
    Tg,
    Ctg,
    Arccos,
    Arcsin,
    Arctg,
    Arcctg,
    Atan,
    Ch,
    Sh,
    Th,
    Cth,
    Arcch,
    Arcsh,
    Arcth,
    Arccth,
    Log,
    Lg,
    Ln,
    Exp,
    Sqr,
    Sqrt,
    Abs,
    Sign,
    Round,
    Frac,
    Trunc,
    Min,
    Max,
};

inline bool isFunction(Name name)
{
    return name >= Name::Cos;
}

} // namespace velmo
