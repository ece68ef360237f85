// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTextLayout>

namespace velmo {

/// The caret place after `from` in `text`: the next character (whole, with its combining marks)
/// or the next word start. Only a stretch around `from` is examined, so it costs the same in a
/// text of any length unless one word is very long.
qsizetype nextCaretStep(const QString &text, qsizetype from, QTextLayout::CursorMode mode);
/// The caret place before `from`, as `nextCaretStep`.
qsizetype previousCaretStep(const QString &text, qsizetype from, QTextLayout::CursorMode mode);

} // namespace velmo
