// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

namespace velmo {

class TArray;
class TMatrix;

/// What a value holds. Array and matrix values only reach the evaluator's placeholders.
enum class DataKind : uint8_t {
    Empty,   ///< no value; reads as "" and 0
    Integer, ///< a 32-bit signed integer
    String,  ///< UTF-8 text
    Real,    ///< an IEEE 754 binary64 number
    Array,   ///< an object answering an element by index
    Matrix,  ///< an object answering an element by (row, column)
};

/// The value carried by an event or answered by a data pull. Besides its kind it has an integer,
/// a text and a real part (a value of one kind keeps the other parts at 0 / ""), and it may chain
/// further values behind it. Copies share the chain and the array or matrix object.
class TData
{
public:
    /// The empty value.
    TData() = default;
    /// An integer value.
    explicit TData(int32_t value);
    /// A real value.
    explicit TData(double value);
    /// A string value (UTF-8).
    explicit TData(std::string text);
    /// A string value (UTF-8).
    explicit TData(const char *text);

    /// An array value; a null object gives the empty value.
    static TData fromArray(std::shared_ptr<const TArray> array);
    /// A matrix value; a null object gives the empty value.
    static TData fromMatrix(std::shared_ptr<const TMatrix> matrix);
    /// A value whose parts are set one by one, e.g. an empty value that still carries a text.
    static TData fromParts(DataKind kind, int32_t integer, double real, std::string text);
    /// The first value with the others chained behind it in order; no values give the empty one.
    static TData chain(std::initializer_list<TData> values);

    /// The kind of this value (its chain does not count).
    DataKind kind() const { return m_kind; }
    /// True for a value of kind empty, whatever its parts hold.
    bool isEmpty() const { return m_kind == DataKind::Empty; }
    /// The integer part as stored, without conversion.
    int32_t integerPart() const { return m_integer; }
    /// The real part as stored, without conversion.
    double realPart() const { return m_real; }
    /// The text part as stored, without conversion.
    const std::string &textPart() const { return m_text; }
    /// The array object of an array value, else null.
    const TArray *array() const { return m_array.get(); }
    /// The matrix object of a matrix value, else null.
    const TMatrix *matrix() const { return m_matrix.get(); }

    /// The value chained behind this one, or null at the end of the chain.
    const TData *next() const { return m_next.get(); }
    /// Puts `next` (with its own chain) behind this value, replacing any chain there was.
    void setNext(TData next);
    /// This value without its chain.
    TData head() const;

    /// Integer in decimal, string as is, real in the number text form, anything else "".
    std::string toText() const;
    /// Integer exactly, string by decimal conversion (overflow gives ±infinity), real as is,
    /// anything else 0.
    double toReal() const;
    /// Integer as is, string by decimal conversion, real rounded half to even then its low 32
    /// bits, anything else 0.
    int32_t toInteger() const;

    /// Same kind, same parts, same objects and equal chains.
    friend bool operator==(const TData &left, const TData &right);

private:
    DataKind m_kind = DataKind::Empty;
    int32_t m_integer = 0;
    double m_real = 0.0;
    std::string m_text;
    std::shared_ptr<const TArray> m_array;
    std::shared_ptr<const TMatrix> m_matrix;
    std::shared_ptr<const TData> m_next;
};

} // namespace velmo
