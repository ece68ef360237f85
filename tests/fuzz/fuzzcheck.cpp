// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/fuzzcheck.h"

#include <cstdio>
#include <cstdlib>

namespace velmo::fuzz {

// Prints both texts to stderr and aborts unless the condition holds, so code after a call may rely
// on it.
void check(bool holds, std::string_view what, std::string_view detail)
{
    if (holds)
        return;
    // The explicit lengths are needed because a string_view need not end in a zero byte.
    std::fprintf(stderr, "velmo-fuzz: %.*s: %.*s\n", static_cast<int>(what.size()), what.data(),
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

} // namespace velmo::fuzz
