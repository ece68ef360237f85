// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace velmo::fuzz {

/// Stops the run with a message when an invariant breaks; libFuzzer then keeps the input.
void check(bool holds, std::string_view what, std::string_view detail = {});

} // namespace velmo::fuzz
