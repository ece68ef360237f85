// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/textsteps.h"

#include <algorithm>

namespace velmo {

namespace {

// Enough for any character with its marks and for most words; the stretch grows when the step
// reaches its end, since an end of the stretch is not necessarily a place in the whole text.
constexpr qsizetype kFirstStretch = 64;

} // namespace

qsizetype nextCaretStep(const QString &text, qsizetype from, QTextLayout::CursorMode mode)
{
    from = std::clamp<qsizetype>(from, 0, text.size());
    for (qsizetype stretch = kFirstStretch;; stretch *= 4) {
        const qsizetype start = std::max<qsizetype>(0, from - 2);
        const qsizetype end = std::min(text.size(), from + stretch);
        const QTextLayout layout(text.mid(start, end - start));
        const qsizetype step =
            start + layout.nextCursorPosition(static_cast<int>(from - start), mode);
        if (step < end || end == text.size())
            return step;
    }
}

qsizetype previousCaretStep(const QString &text, qsizetype from, QTextLayout::CursorMode mode)
{
    from = std::clamp<qsizetype>(from, 0, text.size());
    for (qsizetype stretch = kFirstStretch;; stretch *= 4) {
        const qsizetype start = std::max<qsizetype>(0, from - stretch);
        const qsizetype end = std::min(text.size(), from + 2);
        const QTextLayout layout(text.mid(start, end - start));
        const qsizetype step =
            start + layout.previousCursorPosition(static_cast<int>(from - start), mode);
        if (step > start || start == 0)
            return step;
    }
}

} // namespace velmo
