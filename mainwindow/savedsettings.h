// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the calculator remembers between runs: one key a setting, each under the same value name,
// and the two texts an on/off setting is saved as (no value at all reads as off).
namespace velmo::savedsettings {

inline constexpr char kViewKey[] = "Software\\Velmo_calc\\view";
inline constexpr char kFloatKey[] = "Software\\Velmo_calc\\float";
inline constexpr char kArchiveKey[] = "Software\\Velmo_calc\\archive";
inline constexpr char kValueName[] = "1250";
inline constexpr char kOnText[] = "yes";
inline constexpr char kOffText[] = "no";

} // namespace velmo::savedsettings
