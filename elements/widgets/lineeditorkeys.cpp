// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's keys: the standard editing and moving keys of the platform, and typed text.
#include "elements/widgets/lineeditor.h"

#include "elements/widgets/textsteps.h"

#include <QKeyEvent>

#include <algorithm>

namespace velmo {

namespace {

// What a key press may type: printable characters, not a shortcut with Ctrl.
bool typesText(const QKeyEvent &event)
{
    const QString text = event.text();
    // Arrows, lone modifiers and the like carry no text. Without this test they would count as
    // typing, because all_of is true for an empty list.
    if (text.isEmpty())
        return false;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // AltGr is reported as Ctrl+Alt on Windows, so the two together may still type a character.
    // Ctrl without Alt is a shortcut even when the event carries text.
    if (modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier))
        return false;
    // Whole code points are tested, because a character beyond the 16-bit range is stored as two
    // surrogates and neither half is printable by itself.
    const QList<uint> characters = text.toUcs4();
    // One control character rejects the whole text, which keeps Return, Tab and Escape from being
    // inserted.
    return std::all_of(characters.begin(), characters.end(),
                       [](uint character) { return QChar::isPrint(character); });
}

} // namespace

// Qt sends ShortcutOverride before it looks for a matching shortcut. Accepting it only claims the
// key: Qt then delivers an ordinary key press, and keyPressEvent does the work.
bool LineEditor::event(QEvent *event)
{
    // Keys the line handles itself are not taken by a shortcut of the window.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (typesText(*key) || key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste)
            || key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Undo)
            || key->matches(QKeySequence::Redo) || key->matches(QKeySequence::SelectAll)
            || key->matches(QKeySequence::Delete) || key->key() == Qt::Key_Backspace
            || key->key() == Qt::Key_Home || key->key() == Qt::Key_End) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void LineEditor::keyPressEvent(QKeyEvent *event)
{
    // Commands are tried before typed text, and the first handler that takes the key ends the
    // search, so one press never does two things.
    if (handleMovingKey(event) || handleEditingKey(event)) {
        event->accept();
        return;
    }
    if (!m_readOnly && typesText(*event)) {
        // The cursor may stand on either side of the anchor. With the cursor at 2 and the anchor
        // at 5, three characters from 2 are replaced; when both are equal the length is 0 and the
        // text is simply inserted.
        const qsizetype start = std::min(m_cursor, m_anchor);
        replace(start, std::max(m_cursor, m_anchor) - start, event->text(),
                EditHistory::Kind::Typing);
        event->accept();
        return;
    }
    // An ignored key goes on to the parent widget, so Return or Escape can still reach a dialog.
    event->ignore();
}

// Looks the key up in a table and lets the first matching row move the cursor. It doesn't test
// m_readOnly, so moving and selecting also work in a read-only line.
bool LineEditor::handleMovingKey(QKeyEvent *event)
{
    using Key = QKeySequence::StandardKey;
    const auto next = [&](QTextLayout::CursorMode mode) {
        return nextCaretStep(m_text, m_cursor, mode);
    };
    const auto previous = [&](QTextLayout::CursorMode mode) {
        return previousCaretStep(m_text, m_cursor, mode);
    };
    // In a single line the line, the block and the document share their start and end, so several
    // standard keys lead to the same target.
    const struct
    {
        Key key;
        bool mark;
        int target; // 0 next character, 1 previous, 2 next word, 3 previous word, 4 start, 5 end
    } moves[] = {
        {QKeySequence::MoveToNextChar, false, 0},
        {QKeySequence::MoveToPreviousChar, false, 1},
        {QKeySequence::SelectNextChar, true, 0},
        {QKeySequence::SelectPreviousChar, true, 1},
        {QKeySequence::MoveToNextWord, false, 2},
        {QKeySequence::MoveToPreviousWord, false, 3},
        {QKeySequence::SelectNextWord, true, 2},
        {QKeySequence::SelectPreviousWord, true, 3},
        {QKeySequence::MoveToStartOfLine, false, 4},
        {QKeySequence::MoveToStartOfBlock, false, 4},
        {QKeySequence::MoveToStartOfDocument, false, 4},
        {QKeySequence::SelectStartOfLine, true, 4},
        {QKeySequence::SelectStartOfBlock, true, 4},
        {QKeySequence::SelectStartOfDocument, true, 4},
        {QKeySequence::MoveToEndOfLine, false, 5},
        {QKeySequence::MoveToEndOfBlock, false, 5},
        {QKeySequence::MoveToEndOfDocument, false, 5},
        {QKeySequence::SelectEndOfLine, true, 5},
        {QKeySequence::SelectEndOfBlock, true, 5},
        {QKeySequence::SelectEndOfDocument, true, 5},
    };
    for (const auto &move : moves) {
        if (!event->matches(move.key))
            continue;
        // The default case stands for target 5, so a new target number needs a case of its own or
        // it would jump to the end.
        switch (move.target) {
        case 0:
            moveCursor(next(QTextLayout::SkipCharacters), move.mark);
            break;
        case 1:
            moveCursor(previous(QTextLayout::SkipCharacters), move.mark);
            break;
        case 2:
            moveCursor(next(QTextLayout::SkipWords), move.mark);
            break;
        case 3:
            moveCursor(previous(QTextLayout::SkipWords), move.mark);
            break;
        case 4:
            moveCursor(0, move.mark);
            break;
        default:
            moveCursor(m_text.size(), move.mark);
            break;
        }
        return true;
    }
    return false;
}

// Returns true when the key was recognised, even if the command found nothing to change. False
// lets keyPressEvent go on to typed text.
bool LineEditor::handleEditingKey(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (m_readOnly) {
        // The keys tested below change the text, while copying and selecting above don't. The
        // order of the tests is what keeps a read-only line unchanged here.
        return false;
    } else if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (event->matches(QKeySequence::Redo)) {
        redo();
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (event->matches(QKeySequence::Delete)) {
        del();
    } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
        // With a selection, the stretch from the cursor to the anchor is exactly the selected
        // text, so that goes instead of a word.
        deleteTo(hasSelectedText() ? m_anchor
                                   : previousCaretStep(m_text, m_cursor, QTextLayout::SkipWords));
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        deleteTo(hasSelectedText() ? m_anchor
                                   : nextCaretStep(m_text, m_cursor, QTextLayout::SkipWords));
    } else if (event->matches(QKeySequence::DeleteEndOfLine)) {
        deleteTo(m_text.size());
    } else if (event->key() == Qt::Key_Backspace
               && (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0) {
        // Shift and the keypad flag don't matter, but Backspace with Ctrl or Alt is left to the
        // standard keys tested above.
        backspace();
    } else {
        return false;
    }
    return true;
}

// The position may lie on either side of the cursor: cursor 5 and position 2 remove three
// characters from 2.
void LineEditor::deleteTo(qsizetype position)
{
    const qsizetype start = std::min(m_cursor, position);
    replace(start, std::max(m_cursor, position) - start, QString(), EditHistory::Kind::Other);
}

} // namespace velmo
