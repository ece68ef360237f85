// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmo::testing {

/// The UTF-8 form of a text given as code points (the tests build their texts from code points,
/// so no decoder of the code under test is involved).
std::string utf8Of(const std::u32string &text);

/// The conversion done the slow, obvious way on a schoolbook big integer: every occurrence of a
/// number character in the source alphabet adds index × base^position, then the value is divided
/// by the target base digit by digit. Quadratic; for checking the fast one.
std::optional<std::u32string> referenceConversion(const std::u32string &number,
                                                  const std::u32string &source,
                                                  const std::u32string &target);

/// The value read the same way, if it fits in 63 bits (nothing otherwise).
std::optional<uint64_t> referenceValue(const std::u32string &number, const std::u32string &source);

/// The conversion done by the literal digit-by-digit steps: a position counter that wraps
/// from 100 to 0, weights i × L^p as binary64 reals, a 32-bit accumulator keeping the low 32 bits
/// of each rounded sum, and digits taken by the real-valued remainder T·frac(N/T). Nothing when
/// the target is empty; not to be called with a one-character target and a non-zero value (the
/// steps never end then).
std::optional<std::u32string> literalSteps(const std::u32string &number,
                                           const std::u32string &source,
                                           const std::u32string &target);

} // namespace velmo::testing
