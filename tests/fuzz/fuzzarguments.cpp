// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/fuzzarguments.h"

#include "tests/fuzz/fuzzcheck.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace velmo::fuzz {

// Answers the engine's reads from a fixed list of values, with failures mixed in by a bit pattern,
// and checks each request on the way. All four kinds of read go through next, which checks the
// placeholder number and advances one shared read counter. The values are only viewed, so they
// must outlive this object, and there must be at least one because the list size is a divisor. The
// plain-read counts have one slot more than there are arguments, so placeholder numbers from 1
// index them directly.
FuzzArguments::FuzzArguments(int argumentCount, std::span<const double> values,
                             uint32_t failurePattern)
    : m_argumentCount(argumentCount)
    , m_values(values)
    , m_failurePattern(failurePattern)
    , m_plainReads(argumentCount + 1, 0)
{ }

void FuzzArguments::startCalculation()
{
    // Only the per-placeholder counts restart; m_reads runs on, so a second calculation continues
    // in the failure pattern where the first stopped.
    m_plainReads.assign(m_plainReads.size(), 0);
}

ArgumentRead FuzzArguments::readPlain(int k)
{
    // Must come before the count: next checks the range of k, which then indexes m_plainReads.
    const ArgumentRead read = next(k);
    check(++m_plainReads[k] == 1, "plain placeholder read twice in one calculation",
          "%" + std::to_string(k));
    return read;
}

ArgumentRead FuzzArguments::readArrayElement(int k, double)
{
    return next(k);
}

ArgumentRead FuzzArguments::readMatrixElement(int k, double row, double column)
{
    // A NaN index fails here as well, since it never equals itself.
    check(row == std::nearbyint(row) && column == std::nearbyint(column),
          "matrix indexes handed over unrounded",
          std::to_string(row) + "," + std::to_string(column));
    return next(k);
}

ArgumentRead FuzzArguments::call(int k, double)
{
    return next(k);
}

ArgumentRead FuzzArguments::next(int k)
{
    check(k >= 1 && k <= m_argumentCount, "placeholder beyond the argument count",
          "%" + std::to_string(k));
    const unsigned read = m_reads++;
    // The pattern repeats after 32 reads. If all bits are set, reads 0 to 5 give calculation,
    // syntax, exception, syntax, calculation, exception.
    if ((m_failurePattern >> (read % 32)) & 1u) {
        // A source may also throw; the engine ends the calculation with a calculation error.
        if (read % 3 == 2)
            throw std::runtime_error("argument source failed");
        return {0.0, read % 2 ? ErrorKind::Syntax : ErrorKind::Calculation};
    }
    // Adding k makes the value depend on the placeholder too: with four values, read 5 of %2 takes
    // index 7 % 4 = 3. Failed reads use up a turn as well.
    return {m_values[(read + static_cast<unsigned>(k)) % m_values.size()], ErrorKind::None};
}

} // namespace velmo::fuzz
