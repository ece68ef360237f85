// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

class Calculation;

/// How a calculation ended. The numbers are the ones the evaluator element reports.
enum class ErrorKind : int16_t {
    None = -1,       ///< the calculation succeeded
    Syntax = 0,      ///< the text is not an expression, e.g. "2+*3" or "sin(30"
    Calculation = 1, ///< an arithmetic fault or a failed argument form, e.g. "1/0" or "sqrt(-1)"
};

enum class AngleUnit {
    Degrees, ///< sin(30) is 0.5
    Radians, ///< sin(pi/6) is 0.5
};

/// What reading one placeholder gave: a number, or the failure that ends the calculation.
/// A value that is not finite also ends the calculation, with a calculation error.
struct ArgumentRead
{
    double value = 0.0;
    ErrorKind failure = ErrorKind::None;
};

/// The engine's only way to reach the values behind the placeholders %1..%n. The evaluator element
/// implements it on its argument sources and request value; without one, every plain placeholder
/// reads 0, the array and matrix forms fail with a calculation error and the call form gives 0.
/// A source's answer is asked for once the form has been read up to its closing bracket, so a
/// failure it reports is positioned after that bracket.
class ArgumentSource
{
public:
    virtual ~ArgumentSource() = default;
    /// Plain form "%k": asked at most once per calculation for each k (the engine caches it).
    virtual ArgumentRead readPlain(int k) = 0;
    /// Array form "%k[i]"; the index is handed over as computed.
    virtual ArgumentRead readArrayElement(int k, double index) = 0;
    /// Matrix form "%k[i,j]", row first; both indexes already rounded to integers (ties to even).
    virtual ArgumentRead readMatrixElement(int k, double row, double column) = 0;
    /// Call form "%k(x)": asked every time it occurs.
    virtual ArgumentRead call(int k, double x) = 0;
};

/// The expression engine: a single-pass reader that computes while it reads. It holds the
/// expression text and the state that survives between calculations (the last result, read by
/// "%0", and the outcome of the last calculation). An argument source must not call back into
/// the engine that asks it (setExpression() or calculate() while a calculation runs).
class Engine
{
public:
    Engine();

    /// The text in Windows-1251 bytes; a byte with code 1 ends it wherever it stands. The text is
    /// copied; the result and the outcome of the last calculation are left alone.
    void setExpression(std::string_view windows1251Text);
    /// Placeholders %1..%n are valid; a higher number is a syntax error. A negative count is 0.
    void setArgumentCount(int count);
    /// Also sets the result to `value` and puts the engine into the successful state.
    void setDefaultValue(double value);
    void setAngleUnit(AngleUnit unit);
    /// Not owned; may be null.
    void setArgumentSource(ArgumentSource *source);

    /// Runs one calculation of the current text. Returns true on success; result() then holds the
    /// value. On failure errorKind() and errorPosition() tell what and where. Nesting deeper than
    /// the thread's stack allows is a syntax error where the limit was crossed; a std::exception
    /// thrown by the argument source ends the calculation with a calculation error.
    bool calculate();

    /// Turns the calculation that just succeeded into a calculation error at the end of the text
    /// (used when the result must become a 64-bit integer and cannot).
    void failAfterSuccess();

    double result() const { return m_result; }
    ErrorKind errorKind() const { return m_errorKind; }
    /// 1-based index of the last character consumed when the calculation stopped; 0 when nothing
    /// was consumed. Meaningful only after a failure.
    std::size_t errorPosition() const { return m_errorPosition; }

private:
    friend class Calculation;
    double readText(Calculation &calculation);

    /// The text with the end marker (code 1) appended, so the reader never checks the length.
    std::string m_text;
    int m_argumentCount = 0;
    double m_result = 0.0;
    double m_defaultValue = 0.0;
    bool m_lastFailed = false;
    double m_angleFactor = 1.0;
    ErrorKind m_errorKind = ErrorKind::None;
    std::size_t m_errorPosition = 0;
    /// Where the last successful calculation stopped reading (before the end marker).
    std::size_t m_endPosition = 0;
    ArgumentSource *m_source = nullptr;
    std::vector<double> m_cachedValues;
    std::vector<bool> m_cachedFlags;
    /// Whether some cached flag is set, so that a calculation without placeholders clears nothing.
    bool m_anyCached = false;
    bool m_calculating = false;
};

} // namespace velmo
