// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMarginsF>

#include <optional>

class QWindow;

namespace velmo {

/// The frame the window manager has put round `window` as it reports it now, in logical pixels
/// (fractional where the scale makes a device pixel less than one), or none while it reports
/// none: before the window is framed and where there is no manager.
std::optional<QMarginsF> reportedFrame(QWindow &window);

/// The frame the window manager will put round `window` once it is shown, asked for while it is
/// still hidden, in logical pixels (fractional where the scale makes a device pixel less than
/// one). None where the window system cannot tell it in advance or does not answer in time.
std::optional<QMarginsF> frameBeforeShowing(QWindow &window);

/// The boxes of a dialog's caption bar.
enum class CaptionBoxes {
    Close,            ///< the close box alone
    CloseAndMinimize, ///< the close box and a minimize box
};

/// Tells the window manager exactly which boxes and actions the caption bar of `window` offers:
/// moving, closing and, where asked, minimizing, never resizing or maximizing. Where the window
/// system has no such hint this does nothing.
void setCaptionBoxes(QWindow &window, CaptionBoxes boxes);

} // namespace velmo
