// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMarginsF>
#include <QPoint>
#include <QSize>

#include <optional>

class QWindow;

namespace velmo {

/// Where the frame of a window with the client size `client` and the frame `frame` round it goes
/// to be centred on a screen of the size `screen`, rounded toward zero as integer division does.
QPoint centredFramePosition(QSize client, const QMarginsF &frame, QSize screen);

/// Where the frame of a window first centred by the frame `assumed` moves once the window manager
/// reports its real frame, `reported`: centred by the real one. None where both make the same
/// outer size to the nearest pixel, and the window stays.
std::optional<QPoint> recentredFramePosition(QSize client, const QMarginsF &assumed,
                                             const QMarginsF &reported, QSize screen);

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

/// Tells the window manager that `window`, made as an ordinary window so that it names no window
/// it belongs to, is a dialog: framed as one, and, where the window manager keeps a dialog that
/// names none with the other windows of its program, kept with them. Call it before the window is
/// first shown; where the window system has no such hint this does nothing.
void setDialogType(QWindow &window);

/// Asks the window manager to keep `window` above the windows that are not kept above, or no
/// longer, without the toolkit making a new native window for it. Where the window system has no
/// such state this does nothing.
void setKeptAbove(QWindow &window, bool above);

/// Tells the window manager exactly which boxes and actions the caption bar of `window` offers:
/// moving, closing and, where asked, minimizing, never resizing or maximizing. Where the window
/// system has no such hint this does nothing.
void setCaptionBoxes(QWindow &window, CaptionBoxes boxes);

} // namespace velmo
