// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evaluator/lexer.h"

#include <cstdint>

// In optimised builds levels 2 to 6 are folded into comparison(): a nesting level then costs two
// stack frames (comparison and primary) instead of seven, and a flat sum makes no call per level.
// Unoptimised builds keep them apart, since there folding multiplies the locals instead of sharing
// them, and so do Clang's AddressSanitizer builds, whose folded frame outgrows the seven.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMO_KEEP_LEVELS_APART
#endif
#endif
#if defined(_MSC_VER) && !defined(_DEBUG)
#define VELMO_ALWAYS_INLINE __forceinline
#elif defined(__GNUC__) && defined(__OPTIMIZE__) && !defined(VELMO_KEEP_LEVELS_APART)
#define VELMO_ALWAYS_INLINE __attribute__((always_inline)) inline
#else
#define VELMO_ALWAYS_INLINE inline
#endif

namespace velmo {

class Engine;

/// One calculation of an Engine's text: a recursive-descent reader that computes while it reads,
/// one member function per grammar level from the loosest binding to the tightest. A failure is
/// thrown as a Failure; position() then tells where the reader stood.
class Calculation
{
public:
    explicit Calculation(Engine &engine);

    /// Reads the whole text and returns its value.
    double run();
    /// Characters consumed so far (the error position after a failure).
    std::size_t position() const { return m_lexer.position(); }

private:
    double comparison();                         // level 1: < > <= >= =
    VELMO_ALWAYS_INLINE double additive();       // level 2: + -
    VELMO_ALWAYS_INLINE double multiplicative(); // level 3: * / div mod
    VELMO_ALWAYS_INLINE double power();          // level 4: ^
    VELMO_ALWAYS_INLINE double sign();           // level 5: one leading + or -
    VELMO_ALWAYS_INLINE double logical();        // level 6: and or xor
    double primary();                            // level 7

    double number();
    double hexNumber();
    double constant();
    double function(Name function);
    double restOfArguments(Name function, double first);
    double moreExtreme(Name function, double extreme, double candidate);
    double applied(Name function, double first, double second);
    double placeholder();
    double indexedArgument(int k, double index);
    double matrixElement(int k, double row, double column);
    double calledArgument(int k, double x);
    double plainArgument(int k);

    char symbol() const { return m_lexer.token().symbol; }
    Name nameToken() const { return m_lexer.token().name; }
    /// The current token must be the delimiter `expected`, else a syntax error.
    void require(char expected) const;
    /// require(expected), then reads the token behind it and returns `value`.
    double closedBy(char expected, double value);

    Engine &m_engine;
    Lexer m_lexer;
    /// Nesting stops with a syntax error once the stack reaches down to here.
    std::uintptr_t m_stackLimit;
};

} // namespace velmo
