// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/screenservice.h"

namespace velmo {

/// The size of the primary screen as Qt sees it.
class QtScreenService : public ScreenService
{
public:
    ScreenSize size() const override;
};

} // namespace velmo
