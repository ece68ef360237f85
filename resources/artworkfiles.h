// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which drawings there are: read by the program, by the artwork generator that draws them and by
// the build, which lists, compiles in and installs the files (resources/ and packaging/ read the
// numbers from here, so keep each on one line as it stands).

namespace velmo {

/// Pictures are numbered 0 to kBitmapCount - 1.
inline constexpr int kBitmapCount = 98;

/// The sizes the program icon ICON0 is drawn at, in pixels; the desktop theme gets all of them.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

/// The largest icon keeps the plain name ICON0.png, so the icon has one obvious path; the others
/// are ICON0-<size>.png.
inline constexpr int kLargestIconSize = kIconSizes[sizeof kIconSizes / sizeof kIconSizes[0] - 1];

/// The sizes compiled into the program for its windows and the taskbar.
inline constexpr int kWindowIconSizes[] = {16, 32, 48, 256};

constexpr bool everyWindowIconIsDrawn()
{
    for (const int window : kWindowIconSizes) {
        bool drawn = false;
        for (const int size : kIconSizes)
            drawn = drawn || size == window;
        if (!drawn)
            return false;
    }
    return true;
}
static_assert(everyWindowIconIsDrawn());

} // namespace velmo
