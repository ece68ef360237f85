// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The skin layout's places as Qt rectangles, for the program and the artwork generator alike.

#include "resources/skinlayout.h"

#include <QRect>
#include <QSize>

namespace velmo::layout {

constexpr QRect toQRect(const Rect &rect)
{
    return QRect(rect.left, rect.top, rect.width, rect.height);
}

constexpr QSize toQSize(const Size &size)
{
    return QSize(size.width, size.height);
}

} // namespace velmo::layout
