// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/shownstretch.h"

#include <QFontMetrics>
#include <QRect>

#include <limits>

namespace velmo {

namespace {

// Characters measured first. A row shows a few dozen, so this nearly always decides at once;
// narrower characters (marks, joiners) make the stretch grow fourfold per try.
constexpr qsizetype kFirstStretch = 256;

} // namespace

QString shownStretch(const QString &text, const QFontMetrics &metrics, int width, int flags)
{
    const QRect unbounded(0, 0, std::numeric_limits<int>::max() / 2, metrics.height());
    for (qsizetype length = kFirstStretch; length < text.size(); length *= 4) {
        // A pair of surrogates stays whole; what the cut does to the shaping of the last few
        // characters happens far right of the width.
        if (text.at(length).isLowSurrogate() && text.at(length - 1).isHighSurrogate())
            ++length;
        QString stretch = text.left(length);
        // A glyph's overhang may reach left of where the next character begins; one widest
        // character more keeps every pixel in the width.
        if (metrics.boundingRect(unbounded, flags, stretch).width() > width + metrics.maxWidth())
            return stretch;
    }
    return text;
}

} // namespace velmo
