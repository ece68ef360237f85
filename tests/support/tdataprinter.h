// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/tdata.h"

#include <ostream>

namespace velmo {

/// Lets GoogleTest print a value in failure messages, e.g. string "1+2" -> integer 3.
void PrintTo(const TData &value, std::ostream *out);

} // namespace velmo
