// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluator/engine.h"

#include "evaluator/calculation.h"
#include "evaluator/failure.h"
#include "evaluator/lexer.h"

#include <algorithm>
#include <cassert>
#include <exception>

namespace velmo {

namespace {

constexpr double kDegree = 0.017453292519943295; // pi/180 rounded to binary64

} // namespace

Engine::Engine()
    : m_text(1, Lexer::kEndMarker)
{ }

void Engine::setExpression(std::string_view windows1251Text)
{
    assert(!m_calculating && "the text is being read");
    // Reuses the string's storage, so a new text of similar length allocates nothing.
    m_text.assign(windows1251Text);
    m_text += Lexer::kEndMarker;
}

void Engine::setArgumentCount(int count)
{
    m_argumentCount = std::max(count, 0);
    m_cachedValues.assign(static_cast<std::size_t>(m_argumentCount), 0.0);
    m_cachedFlags.assign(static_cast<std::size_t>(m_argumentCount), false);
    m_anyCached = false;
}

void Engine::setDefaultValue(double value)
{
    m_defaultValue = value;
    m_result = value;
    m_lastFailed = false;
    m_errorKind = ErrorKind::None;
}

void Engine::setAngleUnit(AngleUnit unit)
{
    m_angleFactor = unit == AngleUnit::Degrees ? kDegree : 1.0;
}

void Engine::setArgumentSource(ArgumentSource *source)
{
    m_source = source;
}

bool Engine::calculate()
{
    assert(!m_calculating && "calculate() called back from an argument source");
    if (m_anyCached) {
        std::fill(m_cachedFlags.begin(), m_cachedFlags.end(), false);
        m_anyCached = false;
    }
    // After a failure "%0" reads the default value; after a success, the previous result.
    if (m_lastFailed)
        m_result = m_defaultValue;
    m_errorKind = ErrorKind::None;

    Calculation calculation(*this);
    ErrorKind failure;
    try {
        const double value = readText(calculation);
        m_result = value;
        m_lastFailed = false;
        m_endPosition = calculation.position();
        return true;
    } catch (const Failure &caught) {
        failure = caught.kind;
    } catch (const std::exception &) {
        failure = ErrorKind::Calculation; // thrown by an argument source
    }
    m_errorKind = failure;
    m_errorPosition = calculation.position();
    m_lastFailed = true;
    return false;
}

double Engine::readText(Calculation &calculation)
{
    // Marks the engine busy for the asserts in setExpression() and calculate(), whatever way the
    // reading ends.
    struct Busy
    {
        bool &flag;
        explicit Busy(bool &busy)
            : flag(busy)
        {
            flag = true;
        }
        ~Busy() { flag = false; }
    } busy(m_calculating);
    return calculation.run();
}

void Engine::failAfterSuccess()
{
    m_errorKind = ErrorKind::Calculation;
    m_errorPosition = m_endPosition;
    m_lastFailed = true;
}

} // namespace velmo
