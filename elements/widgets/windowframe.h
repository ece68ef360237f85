// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMarginsF>

#include <optional>

class QWindow;

namespace velmo {

/// The frame the window manager has put round `window` as it reports it now, in logical pixels
/// (fractional where the scale makes a device pixel less than one), or none while it reports
/// none: before the window is framed, after it is hidden, and where there is no manager.
std::optional<QMarginsF> reportedFrame(QWindow &window);

} // namespace velmo
