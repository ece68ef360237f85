// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QFontMetrics;

namespace velmo {

/// The start of `text` that fills `width` pixels when drawn on one line with `flags` (as
/// QPainter::drawText takes them) in the font of `metrics`: the whole text when it is not much
/// longer than that. Drawn instead of the whole text, it shows the same pixels within the width,
/// while a text of any length costs only the shaping of a few hundred characters.
QString shownStretch(const QString &text, const QFontMetrics &metrics, int width, int flags);

} // namespace velmo
