// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/datapoint.h"
#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"

#include <deque>
#include <string>
#include <vector>

namespace velmo {

/// Format step: a template whose placeholders %1..%n are replaced by the texts of the arguments,
/// literally and untrimmed; inserted texts are not scanned again. A "%" not followed by the number
/// of an argument stays as it is. The result is a string, the empty one for an empty template.
class THIFormat
{
public:
    /// A step with `mask` and `argumentCount` arguments.
    THIFormat(std::string mask, int argumentCount);

    /// Pulls the arguments and fires `result`.
    InputPoint run {[this](const TData &value) {
        onRun(value);
    }};
    /// Fired with the formatted text.
    OutputPoint result;
    /// Argument K (1-based, as in the template); unlinked, it takes the incoming value.
    DataPoint &argument(int k);

    /// `mask` with each %k replaced by `texts[k - 1]`.
    static std::string format(const std::string &mask, const std::vector<std::string> &texts);

private:
    void onRun(const TData &value);

    std::string m_mask;
    std::deque<DataPoint> m_arguments;
};

} // namespace velmo
