// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include <cstdint>

namespace velmo {

/// The colour of a Windows colour value, blue × 65536 + green × 256 + red.
constexpr QRgb rgbFromWindowsColour(uint32_t value)
{
    return qRgb(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

} // namespace velmo
