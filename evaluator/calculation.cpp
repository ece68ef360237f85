// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluator/calculation.h"

#include "evaluator/arithmetic.h"
#include "evaluator/engine.h"
#include "evaluator/functions.h"
#include "evaluator/numbertext.h"
#include "evaluator/stackguard.h"

#include <cmath>
#include <cstdint>

// The functions on the recursive path (the levels, primary, and the forms that read a nested
// expression) keep as few named locals as they can, passing values on as arguments instead: in
// unoptimised sanitizer builds every local costs guard zones in every frame of a deep nesting.

namespace velmo {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kE = 2.718281828459045;

double truth(bool holds)
{
    return holds ? 1.0 : 0.0;
}

/// The placeholder number, however many digits it has; anything above the largest int is
/// above every argument count.
int placeholderNumber(std::string_view digits)
{
    int64_t k = 0;
    for (const char c : digits) {
        k = k * 10 + (c - '0');
        if (k > INT32_MAX)
            return INT32_MAX;
    }
    return static_cast<int>(k);
}

double accepted(const ArgumentRead &read)
{
    if (read.failure == ErrorKind::Syntax)
        failSyntax();
    if (read.failure != ErrorKind::None || !std::isfinite(read.value))
        failCalculation();
    return read.value;
}

} // namespace

Calculation::Calculation(Engine &engine)
    : m_engine(engine)
    , m_lexer(engine.m_text.data())
    , m_stackLimit(stackLimitBelow(stackAddress()))
{ }

double Calculation::run()
{
    m_lexer.next();
    const double value = comparison();
    // Whatever no level accepted is left over: a surplus ")", a stray ",", two numbers in a row.
    if (m_lexer.token().kind != TokenKind::End)
        failSyntax();
    return value;
}

void Calculation::require(char expected) const
{
    if (symbol() != expected)
        failSyntax();
}

double Calculation::closedBy(char expected, double value)
{
    require(expected);
    m_lexer.next();
    return value;
}

double Calculation::comparison()
{
    // Every nesting (parentheses, arguments, placeholder forms) comes through here, so this one
    // check bounds the recursion by the stack it really uses.
    if (stackAddress() < m_stackLimit)
        failSyntax();
    double value = additive();
    for (;;) {
        switch (symbol()) {
        case '<':
            m_lexer.next();
            value = truth(value < additive());
            break;
        case '>':
            m_lexer.next();
            value = truth(value > additive());
            break;
        case '{': // <=
            m_lexer.next();
            value = truth(value <= additive());
            break;
        case '}': // >=
            m_lexer.next();
            value = truth(value >= additive());
            break;
        case '=':
            m_lexer.next();
            value = truth(value == additive());
            break;
        default:
            return value;
        }
    }
}

double Calculation::additive()
{
    double value = multiplicative();
    for (;;) {
        if (symbol() == '+') {
            m_lexer.next();
            value = add(value, multiplicative());
        } else if (symbol() == '-') {
            m_lexer.next();
            value = subtract(value, multiplicative());
        } else {
            return value;
        }
    }
}

double Calculation::multiplicative()
{
    double value = power();
    for (;;) {
        if (symbol() == '*') {
            m_lexer.next();
            value = multiply(value, power());
        } else if (symbol() == '/') {
            m_lexer.next();
            value = divide(value, power());
        } else if (nameToken() == Name::Div) {
            m_lexer.next();
            value = integerDivide(value, power());
        } else if (nameToken() == Name::Mod) {
            m_lexer.next();
            value = integerRemainder(value, power());
        } else {
            return value;
        }
    }
}

double Calculation::power()
{
    double value = sign();
    while (symbol() == '^') {
        m_lexer.next();
        value = velmo::power(value, sign());
    }
    return value;
}

double Calculation::sign()
{
    // The lexer already refuses a sign right after + - * / ^, so only one can stand here.
    if (symbol() == '-') {
        m_lexer.next();
        return -logical();
    }
    if (symbol() == '+')
        m_lexer.next();
    return logical();
}

double Calculation::logical()
{
    double value = primary();
    for (;;) {
        switch (nameToken()) {
        case Name::And:
            m_lexer.next();
            value = truth((primary() != 0.0) && (value != 0.0));
            break;
        case Name::Or:
            m_lexer.next();
            value = truth((primary() != 0.0) || (value != 0.0));
            break;
        case Name::Xor:
            m_lexer.next();
            value = truth((primary() != 0.0) != (value != 0.0));
            break;
        default:
            return value;
        }
    }
}

double Calculation::primary()
{
    switch (m_lexer.token().kind) {
    case TokenKind::Integer:
    case TokenKind::Real:
        return number();
    case TokenKind::Hex:
        return hexNumber();
    case TokenKind::Name:
        if (isFunction(nameToken()))
            return function(nameToken());
        return constant();
    case TokenKind::Delimiter:
        if (symbol() == '%')
            return placeholder();
        if (symbol() == '(') {
            m_lexer.next();
            return closedBy(')', comparison());
        }
        break;
    default:
        break;
    }
    failSyntax();
}

double Calculation::number()
{
    // A literal beyond binary64 fails here, before the token behind it is read.
    if (m_lexer.token().overflow)
        failCalculation();
    const double value = m_lexer.token().value;
    m_lexer.next();
    return value;
}

double Calculation::hexNumber()
{
    // A 32-bit pattern taken as a signed integer: $FFFFFFFF is -1.
    const double value = hexTextToInteger(m_lexer.token().digits);
    m_lexer.next();
    return value;
}

double Calculation::constant()
{
    double value;
    if (nameToken() == Name::Pi)
        value = kPi;
    else if (nameToken() == Name::E)
        value = kE;
    else
        failSyntax(); // an unknown name, or a word operator where an operand belongs
    m_lexer.next();
    return value;
}

double Calculation::function(Name function)
{
    m_lexer.next();
    require('(');
    m_lexer.next();
    return restOfArguments(function, comparison());
}

double Calculation::restOfArguments(Name function, double first)
{
    switch (arityOf(function)) {
    case Arity::One:
        return applied(function, first, 0.0);
    case Arity::Two:
        require(',');
        m_lexer.next();
        return applied(function, first, comparison());
    case Arity::OneOrTwo:
        if (symbol() != ',')
            return applied(function, first, 1.0);
        m_lexer.next();
        return applied(function, first, comparison());
    case Arity::OneOrMore:
        break;
    }
    double extreme = first;
    while (symbol() == ',') {
        m_lexer.next();
        extreme = moreExtreme(function, extreme, comparison());
    }
    return closedBy(')', extreme);
}

double Calculation::moreExtreme(Name function, double extreme, double candidate)
{
    // The first of equal values stays.
    if (function == Name::Min ? candidate < extreme : candidate > extreme)
        return candidate;
    return extreme;
}

double Calculation::applied(Name function, double first, double second)
{
    // Applied with ")" as the current token, so that a fault is positioned after it.
    require(')');
    const double value = applyFunction(function, first, second, m_engine.m_angleFactor);
    m_lexer.next();
    return value;
}

double Calculation::placeholder()
{
    m_lexer.next();
    if (m_lexer.token().kind != TokenKind::Integer)
        failSyntax();
    const int k = placeholderNumber(m_lexer.token().digits);
    if (k == 0) {
        m_lexer.next();
        return m_engine.m_result;
    }
    if (k > m_engine.m_argumentCount)
        failSyntax();
    m_lexer.next();
    if (symbol() == '[') {
        m_lexer.next();
        return indexedArgument(k, comparison());
    }
    if (symbol() == '(') {
        m_lexer.next();
        return calledArgument(k, comparison());
    }
    return plainArgument(k);
}

double Calculation::indexedArgument(int k, double index)
{
    // Without a source there is neither an array nor a matrix to index.
    if (symbol() == ',') {
        if (m_engine.m_source == nullptr)
            failCalculation();
        m_lexer.next();
        return matrixElement(k, index, comparison());
    }
    if (m_engine.m_source == nullptr)
        failCalculation();
    require(']');
    return closedBy(']', accepted(m_engine.m_source->readArrayElement(k, index)));
}

double Calculation::matrixElement(int k, double row, double column)
{
    require(']');
    const ArgumentRead read = m_engine.m_source->readMatrixElement(
        k, static_cast<double>(roundHalfEven(row)), static_cast<double>(roundHalfEven(column)));
    return closedBy(']', accepted(read));
}

double Calculation::calledArgument(int k, double x)
{
    require(')');
    ArgumentSource *source = m_engine.m_source;
    return closedBy(')', source != nullptr ? accepted(source->call(k, x)) : 0.0);
}

double Calculation::plainArgument(int k)
{
    // The token after the placeholder is already current and stays so. The source is read at
    // most once per calculation.
    const std::size_t index = static_cast<std::size_t>(k - 1);
    if (m_engine.m_cachedFlags[index])
        return m_engine.m_cachedValues[index];
    ArgumentSource *source = m_engine.m_source;
    const double value = source != nullptr ? accepted(source->readPlain(k)) : 0.0;
    m_engine.m_cachedValues[index] = value;
    m_engine.m_cachedFlags[index] = true;
    m_engine.m_anyCached = true;
    return value;
}

} // namespace velmo
