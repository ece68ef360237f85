// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <muParser.h>

#include <optional>
#include <string>

namespace velmo::bench {

/// muparser set up the way a calculator working in degrees would set it up: the calculator's own
/// function names (trigonometry in degrees, "log" with the base first, "round", "frac" and "trunc"
/// with an optional step), "div", "mod", "and", "or" and "xor" as operators, "$" hexadecimal
/// numbers and the constants pi and e. The timed loops use parser() directly.
class PeerParser
{
public:
    PeerParser();

    mu::Parser &parser() { return m_parser; }

    /// For checks outside the timed loops: the value of `text`, or nothing if muparser rejects it.
    std::optional<double> evaluate(const std::string &text);

private:
    mu::Parser m_parser;
};

} // namespace velmo::bench
