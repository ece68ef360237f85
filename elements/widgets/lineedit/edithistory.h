// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <deque>

namespace velmo {

/// One replacement of a text: `length` characters at `start` give way to `text`; the caret and
/// the anchor are at `caret` and `anchor` afterwards.
struct TextEdit
{
    qsizetype start = 0;
    qsizetype length = 0;
    QString text;
    qsizetype caret = 0;
    qsizetype anchor = 0;
};

/// The undo and redo steps of one editable text. A step keeps only what its own undoing needs:
/// the characters it removed and the length it put in, so a long paste costs nearly nothing here.
/// Typed characters in a row, and Backspaces or Deletes in a row, are one step each, as users
/// expect of a line edit.
class EditHistory
{
public:
    /// What made an edit; edits of the same kind next to each other merge into one step.
    enum class Kind {
        Typing,
        Backspace,
        Delete,
        Other
    };

    /// Records that `removed` at `start` was replaced by `insertedLength` characters, the caret
    /// and the anchor having been at `caretBefore` and `anchorBefore` (where undoing puts them
    /// back, so that an undone selection is selected again); by default, after `removed`.
    void record(Kind kind, qsizetype start, const QString &removed, qsizetype insertedLength,
                qsizetype textLength, qsizetype caretBefore = -1, qsizetype anchorBefore = -1);
    /// The next record starts a step of its own (the caret moved, or the text was written anew).
    void separate() { m_merge = Kind::Other; }
    /// Forgets every step.
    void clear();

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }

    /// The edit that takes `text` back one step, with the caret and anchor the step found;
    /// `text` is the current text, from which the redo step is taken. Only when `canUndo`.
    TextEdit undo(const QString &text);
    /// The edit that does the last undone step again, the caret after what it puts in. Only when
    /// `canRedo`.
    TextEdit redo(const QString &text);

private:
    static TextEdit reverse(std::deque<TextEdit> &from, std::deque<TextEdit> &to,
                            const QString &text, bool undoing);
    void keepWithinBudget(qsizetype textLength);

    std::deque<TextEdit> m_undo;
    std::deque<TextEdit> m_redo;
    Kind m_merge = Kind::Other;
};

} // namespace velmo
