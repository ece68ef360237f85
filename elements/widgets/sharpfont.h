// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace velmo {

/// `family` at `pointSize`, kept sharp: a face that exists only as bitmaps is drawn at one of its
/// own sizes, the largest no larger than asked for (the smallest if all are), rather than scaled
/// into a blur; if that size is much smaller than asked for, the first scalable substitute of
/// `family` is used at `pointSize` instead.
QFont sharpFont(const QString &family, int pointSize);

} // namespace velmo
