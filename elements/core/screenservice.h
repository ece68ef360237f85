// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmo {

/// Size of a screen in pixels.
struct ScreenSize
{
    int width = 0;
    int height = 0;
};

/// The screen the main window is placed on.
class ScreenService
{
public:
    virtual ~ScreenService() = default;
    /// The size of the primary screen.
    virtual ScreenSize size() const = 0;
};

} // namespace velmo
