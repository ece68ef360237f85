// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/tdata.h"

#include "elements/core/tarray.h"
#include "elements/core/tmatrix.h"
#include "evaluator/numbertext.h"

#include <cmath>
#include <limits>
#include <utility>

namespace velmo {

namespace {

// Round half to even, then keep the low 32 bits of the whole number. Done with fmod on the exact
// integral double, so no magnitude overflows an integer type; NaN and infinity have no whole
// number and give 0.
int32_t realToInteger(double value)
{
    // Has to come before fmod: the remainder of an infinity is NaN, and converting NaN to an
    // integer type is undefined.
    if (!std::isfinite(value))
        return 0;
    // nearbyint follows the current rounding mode; in the default one 2.5 gives 2 and 3.5 gives 4.
    const double whole = std::nearbyint(value);
    constexpr double twoTo32 = 4294967296.0;
    double low = std::fmod(whole, twoTo32);
    // fmod keeps the sign of its first operand, so a negative remainder is lifted into 0..2^32-1:
    // -1 becomes 4294967295, which ends as -1 again.
    if (low < 0)
        low += twoTo32;
    // Goes through uint32_t because a double above 2147483647 cannot be converted straight to
    // int32_t; 2147483648.0 comes out as -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(low));
}

} // namespace

TData::TData(int32_t value)
    : m_kind(DataKind::Integer)
    , m_integer(value)
{ }

TData::TData(double value)
    : m_kind(DataKind::Real)
    , m_real(value)
{ }

TData::TData(std::string text)
    : m_kind(DataKind::String)
    , m_text(std::move(text))
{ }

// A null pointer gives a value of kind String with no text, not the empty value.
TData::TData(const char *text)
    : TData(std::string(text ? text : ""))
{ }

TData TData::fromArray(std::shared_ptr<const TArray> array)
{
    TData data;
    if (array) {
        data.m_kind = DataKind::Array;
        data.m_array = std::move(array);
    }
    return data;
}

TData TData::fromMatrix(std::shared_ptr<const TMatrix> matrix)
{
    TData data;
    if (matrix) {
        data.m_kind = DataKind::Matrix;
        data.m_matrix = std::move(matrix);
    }
    return data;
}

// Nothing checks the parts against the kind. The conversions look only at the part the kind
// selects, so a text stored in an empty value is seen through textPart() but not through toText().
TData TData::fromParts(DataKind kind, int32_t integer, double real, std::string text)
{
    TData data;
    data.m_kind = kind;
    data.m_integer = integer;
    data.m_real = real;
    data.m_text = std::move(text);
    return data;
}

// Works from last to first: for a, b, c the result is c, then b with c behind it, then a with both
// behind it.
TData TData::chain(std::initializer_list<TData> values)
{
    TData result;
    // Build from the back so each value is copied once into its place.
    for (auto it = values.end(); it != values.begin();) {
        --it;
        // A chain that a listed value brought along is dropped; only its head enters the new
        // chain.
        TData link = it->head();
        // The last value gets no link; otherwise the chain would end in an extra empty value.
        if (it + 1 != values.end())
            link.m_next = std::make_shared<const TData>(std::move(result));
        result = std::move(link);
    }
    return result;
}

void TData::setNext(TData next)
{
    // Only this value's pointer changes, so copies made earlier keep the chain they had.
    m_next = std::make_shared<const TData>(std::move(next));
}

TData TData::head() const
{
    TData copy = *this;
    // Lets go of the copy's reference only; this value keeps its chain.
    copy.m_next.reset();
    return copy;
}

std::string TData::toText() const
{
    switch (m_kind) {
    case DataKind::Integer:
        return integerToText(m_integer);
    case DataKind::String:
        return m_text;
    case DataKind::Real:
        return realToText(m_real);
    default:
        return {};
    }
}

double TData::toReal() const
{
    switch (m_kind) {
    case DataKind::Integer:
        return m_integer;
    case DataKind::String: {
        const DecimalReading reading = decimalTextToReal(m_text);
        if (reading.overflow) {
            // The conversion reads a leading "-" as the sign; an overflow keeps that sign.
            const bool negative = !m_text.empty() && m_text.front() == '-';
            const double infinity = std::numeric_limits<double>::infinity();
            return negative ? -infinity : infinity;
        }
        return reading.value;
    }
    case DataKind::Real:
        return m_real;
    default:
        return 0.0;
    }
}

int32_t TData::toInteger() const
{
    switch (m_kind) {
    case DataKind::Integer:
        return m_integer;
    case DataKind::String:
        return decimalTextToInteger(m_text);
    case DataKind::Real:
        return realToInteger(m_real);
    default:
        return 0;
    }
}

// Compares stored parts without conversion, so integer 1 and string "1" differ. Arrays and
// matrices are equal only when they are the same object, and a NaN real part makes a value unequal
// even to itself.
bool operator==(const TData &left, const TData &right)
{
    if (left.m_kind != right.m_kind || left.m_integer != right.m_integer
        || left.m_real != right.m_real || left.m_text != right.m_text
        || left.m_array != right.m_array || left.m_matrix != right.m_matrix)
        return false;
    // At least one chain ends here; they are equal only if both do.
    if (!left.m_next || !right.m_next)
        return !left.m_next && !right.m_next;
    return *left.m_next == *right.m_next;
}

} // namespace velmo
