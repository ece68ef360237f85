// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/screenservice.h"

namespace velmo {

/// A screen of a fixed size.
class FixedScreen final : public ScreenService
{
public:
    /// A screen of `width` × `height` pixels.
    FixedScreen(int width, int height)
        : m_size {width, height}
    { }

    ScreenSize size() const override;

private:
    ScreenSize m_size;
};

} // namespace velmo
