#pragma once

#include <QFont>
#include <QString>

namespace velmo {

/// `family` at `pointSize`, kept sharp: a face that exists only as bitmaps is drawn at one of its
/// own sizes, the largest whose letters are no taller than asked for (the smallest if all are),
/// rather than scaled into a blur.
QFont sharpFont(const QString &family, int pointSize);

} // namespace velmo
