// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QColor;

namespace velmo {

/// `colour` moved `percent` % of the way towards white, channel by channel, in integer
/// arithmetic: c becomes (percent × (255 − c) + 100 × c) / 100. Alpha is kept.
QColor lightened(const QColor &colour, int percent);

} // namespace velmo
