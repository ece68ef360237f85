// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/datapoint.h"
#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"

namespace velmo {

/// Rewrites a number from one digit alphabet into another (see convertNumber). `run` pulls the
/// number, then the source alphabet, then the target alphabet, each once, and fires `result` once
/// with the converted number; when the target alphabet cannot write the value (it is empty, or has
/// one character and the value is not 0) nothing fires.
class THIBaseConversion
{
public:
    /// Runs one conversion; the value it carries is not used.
    InputPoint run {[this](const TData &) {
        onRun();
    }};
    /// The number text.
    DataPoint number;
    /// The source digit alphabet; its length is the source base.
    DataPoint sourceAlphabet;
    /// The target digit alphabet; its length is the target base.
    DataPoint targetAlphabet;
    /// Fired with the converted number.
    OutputPoint result;

private:
    void onRun();
};

} // namespace velmo
