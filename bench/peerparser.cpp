// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/peerparser.h"

#include <cmath>
#include <cstdint>

namespace velmo::bench {

namespace {

// The same factor the engine uses for degrees: pi/180 rounded to binary64.
constexpr double kDegree = 0.017453292519943295;
constexpr double kPi = 3.141592653589793;
constexpr double kE = 2.718281828459045;

double sinDegrees(double x)
{
    return std::sin(x * kDegree);
}

double cosDegrees(double x)
{
    return std::cos(x * kDegree);
}

double tanDegrees(double x)
{
    return std::tan(x * kDegree);
}

double cotDegrees(double x)
{
    return 1.0 / std::tan(x * kDegree);
}

double arcsinDegrees(double x)
{
    return std::asin(x) / kDegree;
}

double arccosDegrees(double x)
{
    return std::acos(x) / kDegree;
}

double arctgDegrees(double x)
{
    return std::atan(x) / kDegree;
}

// atan2 keeps the result between 0 and 180 degrees: -1 gives 135, where atan(1/x) would give -45,
// and 0 gives 90 without a division by zero.
double arcctgDegrees(double x)
{
    return std::atan2(1.0, x) / kDegree;
}

// The signs of both arguments choose the quadrant, so atan(1, -1) is 135 degrees, not -45.
double atanDegrees(double y, double x)
{
    return std::atan2(y, x) / kDegree;
}

double cth(double x)
{
    return 1.0 / std::tanh(x);
}

double arcth(double x)
{
    return std::atanh(x);
}

// Uses arccth(x) = arth(1/x), which is real for |x| > 1: 2 becomes atanh(0.5), about 0.549.
double arccth(double x)
{
    return std::atanh(1.0 / x);
}

// Base 2 logarithms keep powers of two exact: log(2, 8) is 3 / 1 = 3.
double logBase(double base, double x)
{
    return std::log2(x) / std::log2(base);
}

double square(double x)
{
    return x * x;
}

// round, frac and trunc take an optional step as their second argument.
double stepOf(const double *args, int count)
{
    return count > 1 ? args[1] : 1.0;
}

// Counts the value in steps, rounds that count and scales back: 1.3 with step 0.25 is 5.2 steps,
// then 5, then 1.25. In the default rounding mode ties go to the even count, so 2.5 gives 2 and
// 3.5 gives 4.
double roundToStep(const double *args, int count)
{
    const double step = stepOf(args, count);
    return step * std::nearbyint(args[0] / step);
}

// Drops the partial step toward zero: -7 with step 5 is -1.4 steps, then -1, then -5.
double truncToStep(const double *args, int count)
{
    const double step = stepOf(args, count);
    return step * std::trunc(args[0] / step);
}

// What truncToStep drops, with the sign of the argument: 7 with step 4 is 1.75 steps, and 0.75 * 4
// = 3.
double fracOfStep(const double *args, int count)
{
    const double step = stepOf(args, count);
    const double quotient = args[0] / step;
    return step * (quotient - std::trunc(quotient));
}

// Rounds before the cast, which alone would cut the fraction off: 2.7 becomes 3, not 2.
int64_t toInteger(double x)
{
    return static_cast<int64_t>(std::nearbyint(x));
}

// Both operands are rounded first and the quotient is then cut toward zero: 7.6 div 3 is 8 / 3 =
// 2.
double integerDiv(double a, double b)
{
    return static_cast<double>(toInteger(a) / toInteger(b));
}

// The remainder takes the sign of the dividend: -7 mod 3 is -1.
double integerMod(double a, double b)
{
    return static_cast<double>(toInteger(a) % toInteger(b));
}

double logicalAnd(double a, double b)
{
    return a != 0.0 && b != 0.0 ? 1.0 : 0.0;
}

double logicalOr(double a, double b)
{
    return a != 0.0 || b != 0.0 ? 1.0 : 0.0;
}

// Compares truth values, not numbers, so 2 xor 3 is 0: both count as true.
double logicalXor(double a, double b)
{
    return (a != 0.0) != (b != 0.0) ? 1.0 : 0.0;
}

// The value of a hexadecimal digit, or -1.
int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "$FF": a 32-bit pattern taken as a signed integer, as the calculator reads it.
int readHex(const char *text, int *position, double *value)
{
    // Returning 0 tells muParser that the text is not this kind of number; position and value stay
    // untouched. A "$" without a digit after it is refused too.
    if (text[0] != '$' || hexDigitValue(text[1]) < 0)
        return 0;
    // Unsigned, so each shift simply drops the bits above 32 and a ninth digit pushes out the
    // first. The signed reading comes last: "$FF" is 255, "$FFFFFFFF" is -1.
    uint32_t pattern = 0;
    // Starts at 1 to count the "$", so that "$FF" moves the parser on by 3 characters.
    int length = 1;
    for (; hexDigitValue(text[length]) >= 0; ++length)
        pattern = (pattern << 4) | static_cast<uint32_t>(hexDigitValue(text[length]));
    *position += length;
    *value = static_cast<int32_t>(pattern);
    return 1;
}

} // namespace

PeerParser::PeerParser()
{
    // Binds tighter than "^", as in the calculator: 2*3 or 0 is 2*(3 or 0).
    constexpr unsigned logicalPriority = mu::prPOW + 1;

    m_parser.DefineConst("pi", kPi);
    m_parser.DefineConst("e", kE);
    m_parser.AddValIdent(readHex);

    m_parser.DefineFun("sin", sinDegrees);
    m_parser.DefineFun("cos", cosDegrees);
    m_parser.DefineFun("tg", tanDegrees);
    m_parser.DefineFun("ctg", cotDegrees);
    m_parser.DefineFun("arcsin", arcsinDegrees);
    m_parser.DefineFun("arccos", arccosDegrees);
    m_parser.DefineFun("arctg", arctgDegrees);
    m_parser.DefineFun("arcctg", arcctgDegrees);
    m_parser.DefineFun("atan", atanDegrees);
    // std::cosh is overloaded for several floating types; the cast picks the double version,
    // without which DefineFun could not tell which one is meant.
    m_parser.DefineFun("ch", static_cast<double (*)(double)>(std::cosh));
    m_parser.DefineFun("sh", static_cast<double (*)(double)>(std::sinh));
    m_parser.DefineFun("th", static_cast<double (*)(double)>(std::tanh));
    m_parser.DefineFun("cth", cth);
    m_parser.DefineFun("arcch", static_cast<double (*)(double)>(std::acosh));
    m_parser.DefineFun("arcsh", static_cast<double (*)(double)>(std::asinh));
    m_parser.DefineFun("arcth", arcth);
    m_parser.DefineFun("arccth", arccth);
    m_parser.DefineFun("log", logBase);
    m_parser.DefineFun("lg", static_cast<double (*)(double)>(std::log10));
    m_parser.DefineFun("sqr", square);
    // The pointer-and-count signature makes muParser accept a variable number of arguments, which
    // is how the step can be left out and stepOf can see that it was.
    m_parser.DefineFun("round", roundToStep);
    m_parser.DefineFun("trunc", truncToStep);
    m_parser.DefineFun("frac", fracOfStep);

    // On the level of "*" and "/", and grouped from the left: 7 * 2 div 3 is 14 div 3 = 4.
    m_parser.DefineOprt("div", integerDiv, mu::prMUL_DIV);
    m_parser.DefineOprt("mod", integerMod, mu::prMUL_DIV);
    // The three share one level, so they group from the left and "and" does not bind tighter than
    // "or": 1 or 0 and 0 is (1 or 0) and 0 = 0.
    m_parser.DefineOprt("and", logicalAnd, logicalPriority);
    m_parser.DefineOprt("or", logicalOr, logicalPriority);
    m_parser.DefineOprt("xor", logicalXor, logicalPriority);
}

std::optional<double> PeerParser::evaluate(const std::string &text)
{
    // muParser compiles the text during Eval, so syntax errors surface there and both calls belong
    // in the try. An infinite or NaN result is returned as a value, not as a rejection.
    try {
        m_parser.SetExpr(text);
        return m_parser.Eval();
    } catch (const mu::Parser::exception_type &) {
        return std::nullopt;
    }
}

} // namespace velmo::bench
