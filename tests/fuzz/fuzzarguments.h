// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evaluator/engine.h"

#include <cstdint>
#include <span>
#include <vector>

namespace velmo::fuzz {

/// An argument source that hands out the input's values in turn and fails the reads that the
/// failure pattern marks, with a syntax or a calculation failure or an exception. It also checks
/// what the engine promises its sources: placeholder numbers within the argument count, each plain
/// placeholder read at most once per calculation, matrix indexes rounded.
class FuzzArguments : public ArgumentSource
{
public:
    FuzzArguments(int argumentCount, std::span<const double> values, uint32_t failurePattern);

    /// Call before each calculation: the engine's cache of plain reads starts afresh there.
    void startCalculation();

    ArgumentRead readPlain(int k) override;
    ArgumentRead readArrayElement(int k, double index) override;
    ArgumentRead readMatrixElement(int k, double row, double column) override;
    ArgumentRead call(int k, double x) override;

private:
    ArgumentRead next(int k);

    int m_argumentCount;
    std::span<const double> m_values;
    uint32_t m_failurePattern;
    unsigned m_reads = 0;
    std::vector<int> m_plainReads; ///< per placeholder number, in the current calculation
};

} // namespace velmo::fuzz
