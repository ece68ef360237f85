// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>

namespace velmo::bench {

/// A thousand lines of four function calls each on random arguments within the functions' domains
/// (trigonometry in degrees, arc, hyperbolic and area functions, logarithms, exponentials and
/// non-integer powers), the same lines on every run.
std::span<const std::string> functionHeavySet();

} // namespace velmo::bench
