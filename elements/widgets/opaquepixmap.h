// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QImage;
class QPixmap;

namespace velmo {

/// `picture` with its alpha channel dropped: skin pictures are copied to the screen as they are,
/// never blended.
QPixmap opaquePixmap(const QPixmap &picture);
/// `picture` with its alpha channel dropped.
QPixmap opaquePixmap(const QImage &picture);

} // namespace velmo
