// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace velmo::bench {

/// `count` equalities such as "123.45*67=8271.15", made from a fixed seed so that every run
/// inserts the same texts in the same order.
std::vector<std::string> equalityTexts(int count, unsigned seed = 1250);

} // namespace velmo::bench
