// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluator/roundingcheck.h"

namespace velmo {

namespace detail {
constinit thread_local RoundingCounts t_roundingCounts;
}

// A copy of the calling thread's counts; other threads keep their own.
RoundingCounts roundingCounts()
{
    return detail::t_roundingCounts;
}

} // namespace velmo
