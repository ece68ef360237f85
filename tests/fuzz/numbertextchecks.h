// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace velmo::fuzz {

/// realToText of a finite value: the shape of the text (at most 15 significant digits, no
/// exponent, no trailing zeros after a point), whole numbers below 10^15 written exactly, and
/// the text read back by decimalTextToReal lands close to the value.
void checkRealText(double value);

/// decimalTextToReal, decimalTextToInteger and hexTextToInteger on any text: no fault, never a
/// NaN or an infinity without the overflow flag, and the integer readings equal a plain
/// re-statement of their rules.
void checkNumberReadings(std::string_view text);

} // namespace velmo::fuzz
