// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/lineedit/edithistory.h"

#include <algorithm>

namespace velmo {

namespace {

// The removed texts the steps keep may add up to the text's own length, and at least this many
// characters; older steps are forgotten beyond that, so memory stays in proportion to the text.
// The newest step is always kept, so that clearing a long text can still be undone.
constexpr qsizetype kMinimumBudget = 1 << 20;

qsizetype keptCharacters(const std::deque<TextEdit> &steps)
{
    qsizetype sum = 0;
    for (const TextEdit &step : steps)
        sum += step.text.size();
    return sum;
}

} // namespace

void EditHistory::record(Kind kind, qsizetype start, const QString &removed,
                         qsizetype insertedLength, qsizetype textLength, qsizetype caretBefore,
                         qsizetype anchorBefore)
{
    if (caretBefore < 0)
        caretBefore = start + removed.size();
    if (anchorBefore < 0)
        anchorBefore = caretBefore;
    m_redo.clear();
    TextEdit *last = m_undo.empty() ? nullptr : &m_undo.back();
    const bool merges = last && kind == m_merge && kind != Kind::Other;
    if (merges && kind == Kind::Typing && removed.isEmpty()
        && last->start + last->length == start) {
        last->length += insertedLength;
    } else if (merges && kind == Kind::Backspace && insertedLength == 0 && last->length == 0
               && start + removed.size() == last->start) {
        last->start = start;
        last->text.prepend(removed);
        // The caret goes back where the first Backspace found it, which is kept.
    } else if (merges && kind == Kind::Delete && insertedLength == 0 && last->length == 0
               && start == last->start) {
        last->text.append(removed);
    } else {
        m_undo.push_back({start, insertedLength, removed, caretBefore, anchorBefore});
    }
    m_merge = kind;
    keepWithinBudget(textLength);
}

void EditHistory::clear()
{
    m_undo.clear();
    m_redo.clear();
    m_merge = Kind::Other;
}

TextEdit EditHistory::undo(const QString &text)
{
    m_merge = Kind::Other;
    return reverse(m_undo, m_redo, text, true);
}

TextEdit EditHistory::redo(const QString &text)
{
    m_merge = Kind::Other;
    return reverse(m_redo, m_undo, text, false);
}

// A step undone is the edit back; the characters it takes out again make the opposite step. Both
// keep the caret and anchor the original edit found: undoing puts them back there, redoing puts
// the caret after what it inserts.
TextEdit EditHistory::reverse(std::deque<TextEdit> &from, std::deque<TextEdit> &to,
                              const QString &text, bool undoing)
{
    TextEdit step = std::move(from.back());
    from.pop_back();
    to.push_back(
        {step.start, step.text.size(), text.mid(step.start, step.length), step.caret, step.anchor});
    if (!undoing)
        step.caret = step.anchor = step.start + step.text.size();
    return step;
}

void EditHistory::keepWithinBudget(qsizetype textLength)
{
    const qsizetype budget = std::max(kMinimumBudget, textLength);
    // Only a new step asks, and a new step has just emptied the redo list.
    qsizetype kept = keptCharacters(m_undo);
    while (kept > budget && m_undo.size() > 1) {
        kept -= m_undo.front().text.size();
        m_undo.pop_front();
    }
}

} // namespace velmo
