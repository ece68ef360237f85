// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"

#include <deque>

namespace velmo {

/// Ordered fan-out and fan-in: a value arriving at any input fires every output in order, each
/// running to completion with everything it sets off before the next one starts. One input and
/// several outputs make a fan-out; several inputs and one output a fan-in.
class THIHub
{
public:
    /// A hub with the given numbers of inputs and outputs.
    THIHub(int inputCount, int outputCount);

    /// Input N (0-based).
    const InputPoint &input(int n) const;
    /// Output N (0-based).
    OutputPoint &output(int n);

private:
    void distribute(const TData &value);

    std::deque<InputPoint> m_inputs;
    std::deque<OutputPoint> m_outputs;
};

} // namespace velmo
