// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

namespace velmo::bench {

/// One line a user might type, in the calculator's language and in muparser's.
struct CalculatorCase
{
    std::string_view text;
    /// Empty when muparser (as PeerParser sets it up) reads `text` itself with the same meaning.
    std::string_view peerText;

    std::string_view textForPeer() const { return peerText.empty() ? text : peerText; }
};

/// About two hundred everyday calculations: decimals, brackets, powers, percentages, degrees,
/// logarithms, roots, integer division, comparisons.
std::span<const CalculatorCase> calculatorSet();

} // namespace velmo::bench
