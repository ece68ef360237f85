// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fixedscreen.h"

namespace velmo {

ScreenSize FixedScreen::size() const
{
    return m_size;
}

} // namespace velmo
