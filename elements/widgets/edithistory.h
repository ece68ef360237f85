// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <deque>

namespace velmo {

/// One replacement of a text: `length` characters at `start` give way to `text`.
struct TextEdit
{
    qsizetype start = 0;
    qsizetype length = 0;
    QString text;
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

    /// Records that `removed` at `start` was replaced by `insertedLength` characters.
    void record(Kind kind, qsizetype start, const QString &removed, qsizetype insertedLength,
                qsizetype textLength);
    /// The next record starts a step of its own (the caret moved, or the text was written anew).
    void separate() { m_merge = Kind::Other; }
    /// Forgets every step.
    void clear();

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }

    /// The edit that takes `text` back one step; `text` is the current text, from which the redo
    /// step is taken. Only when `canUndo`.
    TextEdit undo(const QString &text);
    /// The edit that does the last undone step again. Only when `canRedo`.
    TextEdit redo(const QString &text);

private:
    static TextEdit reverse(std::deque<TextEdit> &from, std::deque<TextEdit> &to,
                            const QString &text);
    void keepWithinBudget(qsizetype textLength);

    std::deque<TextEdit> m_undo;
    std::deque<TextEdit> m_redo;
    Kind m_merge = Kind::Other;
};

} // namespace velmo
