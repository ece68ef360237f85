// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmo {

/// The shared value that is 1 exactly while the expression line has the keyboard focus: the line
/// writes it, the key routing reads it.
inline constexpr char kFocusFlag[] = "EditControl";

} // namespace velmo
