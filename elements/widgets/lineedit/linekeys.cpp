// SPDX-License-Identifier: GPL-3.0-or-later
// The line's keys: one table of the platform's standard editing and moving keys, read both to
// handle a key and to tell a window's shortcuts which keys the line takes, so the two never
// drift apart. What each key does is what the standard line edit does with it.
#include "elements/widgets/lineedit/linemodel.h"

#include "elements/widgets/lineedit/textsteps.h"

#include <QKeyEvent>

namespace velmo {

namespace {

using Key = QKeySequence::StandardKey;

struct KeyAction
{
    Key key;
    // Whether the key changes the text (and so means nothing to a read-only line).
    bool edits;
    void (*act)(LineModel &line);
};

// The word delete keys stretch the selection from its anchor to the word's edge and delete
// that, as the standard line edit does. At the line's end that they face there is nothing to
// stretch over, and nothing is deleted: a plain delete there would take the character behind.
void deleteToWordStart(LineModel &line)
{
    line.moveCaret(previousWordStep(line.text(), line.caret()), true);
    if (line.hasSelection())
        line.del();
}

void deleteToWordEnd(LineModel &line)
{
    line.moveCaret(nextWordStep(line.text(), line.caret()), true);
    if (line.hasSelection())
        line.del();
}

// Whether the platform's keys are Windows': there a plain arrow with a selection steps from the
// caret, elsewhere it goes to the selection's edge. Only the Windows bindings undo with
// Alt+Backspace.
bool windowsKeys()
{
    static const bool windows = QKeySequence::keyBindings(QKeySequence::Undo)
                                    .contains(QKeySequence(Qt::ALT | Qt::Key_Backspace));
    return windows;
}

// Arrows and word moves go the way the text runs: in a right-to-left text, Right goes back.
qsizetype characterStep(const LineModel &line, bool forward)
{
    return forward != line.isRightToLeft() ? nextCharacterStep(line.text(), line.caret())
                                           : previousCharacterStep(line.text(), line.caret());
}

qsizetype wordStep(const LineModel &line, bool forward)
{
    return forward != line.isRightToLeft() ? nextWordStep(line.text(), line.caret())
                                           : previousWordStep(line.text(), line.caret());
}

void left(LineModel &line)
{
    if (line.hasSelection() && !windowsKeys())
        line.moveCaret(line.selectionStart(), false);
    else
        line.moveCaret(characterStep(line, false), false);
}

void right(LineModel &line)
{
    if (line.hasSelection() && !windowsKeys())
        line.moveCaret(line.selectionEnd(), false);
    else
        line.moveCaret(characterStep(line, true), false);
}

constexpr KeyAction kKeys[] = {
    {Key::Undo, true,
     [](LineModel &line) {
         line.undo();
     }},
    {Key::Redo, true,
     [](LineModel &line) {
         line.redo();
     }},
    {Key::SelectAll, false,
     [](LineModel &line) {
         line.selectAll();
     }},
    {Key::Copy, false,
     [](LineModel &line) {
         line.copy();
     }},
    {Key::Paste, true,
     [](LineModel &line) {
         line.paste();
     }},
    {Key::Cut, true,
     [](LineModel &line) {
         line.cut();
     }},
    // Taken out and kept on the clipboard, as a terminal's line editor does.
    {Key::DeleteEndOfLine, true,
     [](LineModel &line) {
         line.select(line.caret(), line.text().size());
         line.copy();
         line.del();
     }},
    {Key::DeleteCompleteLine, true,
     [](LineModel &line) {
         line.selectAll();
         line.copy();
         line.del();
     }},
    {Key::MoveToStartOfLine, false,
     [](LineModel &line) {
         line.moveCaret(0, false);
     }},
    {Key::MoveToStartOfBlock, false,
     [](LineModel &line) {
         line.moveCaret(0, false);
     }},
    {Key::MoveToStartOfDocument, false,
     [](LineModel &line) {
         line.moveCaret(0, false);
     }},
    {Key::MoveToEndOfLine, false,
     [](LineModel &line) {
         line.moveCaret(line.text().size(), false);
     }},
    {Key::MoveToEndOfBlock, false,
     [](LineModel &line) {
         line.moveCaret(line.text().size(), false);
     }},
    {Key::MoveToEndOfDocument, false,
     [](LineModel &line) {
         line.moveCaret(line.text().size(), false);
     }},
    {Key::SelectStartOfLine, false,
     [](LineModel &line) {
         line.moveCaret(0, true);
     }},
    {Key::SelectStartOfBlock, false,
     [](LineModel &line) {
         line.moveCaret(0, true);
     }},
    {Key::SelectStartOfDocument, false,
     [](LineModel &line) {
         line.moveCaret(0, true);
     }},
    {Key::SelectEndOfLine, false,
     [](LineModel &line) {
         line.moveCaret(line.text().size(), true);
     }},
    {Key::SelectEndOfBlock, false,
     [](LineModel &line) {
         line.moveCaret(line.text().size(), true);
     }},
    {Key::SelectEndOfDocument, false,
     [](LineModel &line) {
         line.moveCaret(line.text().size(), true);
     }},
    {Key::MoveToNextChar, false, right},
    {Key::MoveToPreviousChar, false, left},
    {Key::SelectNextChar, false,
     [](LineModel &line) {
         line.moveCaret(characterStep(line, true), true);
     }},
    {Key::SelectPreviousChar, false,
     [](LineModel &line) {
         line.moveCaret(characterStep(line, false), true);
     }},
    {Key::MoveToNextWord, false,
     [](LineModel &line) {
         line.moveCaret(wordStep(line, true), false);
     }},
    {Key::MoveToPreviousWord, false,
     [](LineModel &line) {
         line.moveCaret(wordStep(line, false), false);
     }},
    {Key::SelectNextWord, false,
     [](LineModel &line) {
         line.moveCaret(wordStep(line, true), true);
     }},
    {Key::SelectPreviousWord, false,
     [](LineModel &line) {
         line.moveCaret(wordStep(line, false), true);
     }},
    {Key::Delete, true,
     [](LineModel &line) {
         line.del();
     }},
    {Key::DeleteEndOfWord, true, deleteToWordEnd},
    {Key::DeleteStartOfWord, true, deleteToWordStart},
};

const KeyAction *standardAction(const QKeyEvent &event)
{
    for (const KeyAction &action : kKeys) {
        if (event.matches(action.key))
            return &action;
    }
    return nullptr;
}

// Backspace outside the standard bindings: with Ctrl (and any other modifier) it takes the word
// before the caret, with any other modifier one character, as the standard line edit does.
bool isBackspace(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Backspace;
}

// What a key press may type, as the standard line edit decides: formatting characters (joiners,
// direction marks) always, else printable and private-use characters unless Ctrl makes the
// press a shortcut (AltGr, which is Ctrl with Alt on some keyboards, still types).
bool typesText(const QKeyEvent &event)
{
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    const QChar first = text.at(0);
    if (first.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    return first.isPrint() || first.category() == QChar::Other_PrivateUse
        || (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

} // namespace

bool LineModel::processKey(const QKeyEvent &event)
{
    if (const KeyAction *action = standardAction(event)) {
        // Ctrl+Shift+Insert pastes the X selection, where the bindings have it.
        if (action->key == Key::Paste && event.key() == Qt::Key_Insert
            && event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
            paste(QClipboard::Selection);
        } else if (!action->edits || !m_readOnly) {
            action->act(*this);
        }
    } else if (isBackspace(event)) {
        if (m_readOnly)
            return true;
        if (event.modifiers().testFlag(Qt::ControlModifier))
            deleteToWordStart(*this);
        else
            backspace();
    } else if (typesText(event)) {
        if (m_readOnly)
            return false;
        replace(selectionStart(), selectionEnd() - selectionStart(), event.text(),
                EditHistory::Kind::Typing);
        finishChange();
        return true;
    } else {
        return false;
    }
    // A key that selects offers the selection to a middle click elsewhere, as a mouse drag does.
    copy(QClipboard::Selection);
    return true;
}

bool LineModel::takesShortcut(const QKeyEvent &event) const
{
    if (const KeyAction *action = standardAction(event))
        return !action->edits || !m_readOnly;
    // Beyond its standard keys the line takes only keys pressed alone or with Shift, as the
    // standard line edit does: Alt and Ctrl+Alt combinations stay the window's shortcuts, even
    // where they would type a character when no shortcut wants them.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier)
        return false;
    return !m_readOnly && (isBackspace(event) || typesText(event));
}

} // namespace velmo
