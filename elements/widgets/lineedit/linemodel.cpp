// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/lineedit/linemodel.h"

#include "elements/widgets/lineedit/textsteps.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QTextCharFormat>

#include <algorithm>

namespace velmo {

namespace {

// How much text around the caret an input method sees, on each side.
constexpr qsizetype kSurrounding = 512;
// The most characters a screen reader's text event carries: it reads the first of a long paste
// aloud all the same, and megabytes would stall the accessibility bus at every keystroke.
constexpr qsizetype kLongestAnnouncedText = 4096;

} // namespace

LineModel::LineModel(QObject *owner)
    : QObject(owner)
{ }

// The text's size is itself a valid place, the caret's after the last character: in a text of 5,
// -3 gives 0 and 9 gives 5.
qsizetype LineModel::bounded(qsizetype place) const
{
    return std::clamp<qsizetype>(place, 0, m_text.size());
}

QString LineModel::selectedText() const
{
    return m_text.mid(selectionStart(), selectionEnd() - selectionStart());
}

// Replaces everything, read-only or not, since it does not go through replace(). A composition is
// ended first, while the old text is still there to receive it, and the history is dropped because
// its places belong to the old text. Setting the same text still clears the history and moves the
// caret to the end, but raises no textChanged.
void LineModel::setText(const QString &text)
{
    commitPreedit();
    m_history.clear();
    if (text != m_text) {
        if (QAccessible::isActive())
            m_change = {true, 0, m_text.left(kLongestAnnouncedText),
                        text.left(kLongestAnnouncedText)};
        else
            m_change.pending = true;
        m_text = text;
        findDirection(0);
    }
    m_caret = m_anchor = m_text.size();
    finishChange();
}

// Separated from its neighbours on both sides, so that it is not joined with typing in the
// history. An empty text just removes the selection.
void LineModel::insert(const QString &text)
{
    m_history.separate();
    replace(selectionStart(), selectionEnd() - selectionStart(), text, EditHistory::Kind::Other);
    m_history.separate();
    finishChange();
}

// Changes only the stretch that differs, so a screen reader hears that and not the whole text;
// like setText(), it ignores read-only and clears the history. From "abcd" to "abXd" the head is 2
// and the tail 1, so one character at 2 becomes "X".
void LineModel::write(const QString &text, qsizetype caret)
{
    commitPreedit();
    m_history.clear();
    const qsizetype shorter = std::min(m_text.size(), text.size());
    qsizetype head = 0;
    while (head < shorter && m_text.at(head) == text.at(head))
        ++head;
    // The tail stops at what the head left over, or the two would overlap in repeated characters:
    // from "aa" to "aaa" the head is 2, the tail 0, and one "a" goes in at 2.
    qsizetype tail = 0;
    while (tail < shorter - head
           && m_text.at(m_text.size() - 1 - tail) == text.at(text.size() - 1 - tail))
        ++tail;
    // The changed stretch holds whole surrogate pairs, so that what is read out is characters.
    if (head > 0 && m_text.at(head - 1).isHighSurrogate())
        --head;
    if (tail > 0 && m_text.at(m_text.size() - tail).isLowSurrogate())
        --tail;
    const qsizetype length = m_text.size() - head - tail;
    const qsizetype placed = std::clamp<qsizetype>(caret, 0, text.size());
    apply({head, length, text.mid(head, text.size() - head - tail), placed, placed});
    // Asks for a caret event even when the caret ends up at the same number as before.
    m_announceCaret = true;
    finishChange();
}

void LineModel::moveCaret(qsizetype place, bool extendSelection)
{
    select(extendSelection ? m_anchor : place, place);
}

// The composition is committed before the places are bounded, because committing can change the
// text's length. The history is separated only if the caret really moves.
void LineModel::select(qsizetype anchor, qsizetype caret)
{
    commitPreedit();
    anchor = bounded(anchor);
    caret = bounded(caret);
    if (caret != m_caret)
        m_history.separate();
    m_anchor = anchor;
    m_caret = caret;
    finishChange();
}

void LineModel::selectWordAt(qsizetype index)
{
    const auto [start, end] = wordAt(m_text, bounded(index));
    select(start, end);
}

void LineModel::undo()
{
    if (!canUndo())
        return;
    commitPreedit();
    // Goes straight to apply(), not replace(), so that undoing is not itself recorded as a new
    // edit.
    apply(m_history.undo(m_text));
    finishChange(Order::CaretFirst);
}

void LineModel::redo()
{
    if (!canRedo())
        return;
    commitPreedit();
    apply(m_history.redo(m_text));
    finishChange(Order::CaretFirst);
}

// Without a selection the clipboard keeps what it has, which lets processKey() call this after a
// key that selected nothing.
void LineModel::copy(QClipboard::Mode mode) const
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (hasSelection() && (mode == QClipboard::Clipboard || clipboard->supportsSelection()))
        clipboard->setText(selectedText(), mode);
}

void LineModel::cut()
{
    if (m_readOnly || !hasSelection())
        return;
    copy();
    del();
}

// An empty clipboard still removes a selection, as insert() then puts nothing in its place.
void LineModel::paste(QClipboard::Mode mode)
{
    if (m_readOnly)
        return;
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (!pasted.isEmpty() || hasSelection())
        insert(pasted);
}

// The step forward can span several code units, which go together. A step of no length reaches
// replace() as an empty edit and is ignored.
void LineModel::del()
{
    if (hasSelection())
        deleteSelection(EditHistory::Kind::Delete);
    else
        replace(m_caret, nextCharacterStep(m_text, m_caret) - m_caret, QString(),
                EditHistory::Kind::Delete);
    finishChange();
}

void LineModel::backspace()
{
    if (hasSelection()) {
        deleteSelection(EditHistory::Kind::Backspace);
    } else if (m_caret > 0) {
        // One code point, as the standard line edit deletes: a mark typed last goes alone, and a
        // surrogate pair goes whole.
        qsizetype start = m_caret - 1;
        // With the caret at 2 behind a surrogate pair, start moves from 1 to 0 and both units are
        // removed.
        if (start > 0 && m_text.at(start).isLowSurrogate()
            && m_text.at(start - 1).isHighSurrogate())
            --start;
        replace(start, m_caret - start, QString(), EditHistory::Kind::Backspace);
    }
    finishChange();
}

// Raises no signals: the caller has to end with finishChange(), as after replace() and apply().
void LineModel::deleteSelection(EditHistory::Kind kind)
{
    m_history.separate();
    replace(selectionStart(), selectionEnd() - selectionStart(), QString(), kind);
    m_history.separate();
}

// The recorded way to edit, and where read-only is enforced for its callers. The removed text,
// caret and anchor must be recorded before apply() overwrites them. Replacing 3 characters of 10
// with 5 records a new size of 12.
void LineModel::replace(qsizetype start, qsizetype length, const QString &with,
                        EditHistory::Kind kind)
{
    if (m_readOnly || (length == 0 && with.isEmpty()))
        return;
    const QString removed = m_text.mid(start, length);
    m_history.record(kind, start, removed, with.size(), m_text.size() - length + with.size(),
                     m_caret, m_anchor);
    apply({start, length, with, start + with.size(), start + with.size()});
}

// Typing "a" over a selected "a" leaves the text as it is, so no change is marked and no
// textChanged follows, but the caret and anchor are still placed.
void LineModel::apply(const TextEdit &edit)
{
    if (QStringView(m_text).mid(edit.start, edit.length) != edit.text) {
        // Only a screen reader needs the removed text, and only its start.
        if (QAccessible::isActive())
            m_change = {true, edit.start,
                        m_text.mid(edit.start, std::min(edit.length, kLongestAnnouncedText)),
                        edit.text.left(kLongestAnnouncedText)};
        else
            m_change.pending = true;
        m_text.replace(edit.start, edit.length, edit.text);
        findDirection(edit.start);
    }
    m_caret = bounded(edit.caret);
    m_anchor = bounded(edit.anchor);
}

// The first strongly directed character decides, and m_neutralPrefix keeps where the search
// stopped. In "12 abc" that is 3: an edit at 5 cannot alter the direction and returns at once,
// while one at 1 searches on from 1. With no such character the line runs left to right and the
// prefix is the whole text, so appended text is still examined.
void LineModel::findDirection(qsizetype changedFrom)
{
    if (changedFrom > m_neutralPrefix)
        return;
    m_rightToLeft = false;
    qsizetype at = changedFrom;
    for (; at < m_text.size(); ++at) {
        char32_t character = m_text.at(at).unicode();
        if (QChar::isHighSurrogate(character) && at + 1 < m_text.size()
            && m_text.at(at + 1).isLowSurrogate())
            character =
                QChar::surrogateToUcs4(m_text.at(at).unicode(), m_text.at(at + 1).unicode());
        const QChar::Direction direction = QChar::direction(character);
        if (direction == QChar::DirL)
            break;
        if (direction == QChar::DirR || direction == QChar::DirAL) {
            m_rightToLeft = true;
            break;
        }
    }
    m_neutralPrefix = at;
}

// Raises, once, every signal whose subject changed since the last call, in the standard line
// edit's order, and tells a screen reader the same.
void LineModel::finishChange(Order order)
{
    Q_ASSERT(m_caret >= 0 && m_caret <= m_text.size());
    Q_ASSERT(m_anchor >= 0 && m_anchor <= m_text.size());
    // Compared with what was last reported, not with the last step, so several steps before one
    // call give one set of signals.
    const qsizetype oldCaret = m_reportedCaret;
    const bool hadSelection = m_reportedCaret != m_reportedAnchor;
    // Losing a selection counts too: from 2–5 to a bare caret at 5 is a change, while a bare caret
    // going from 3 to 4 is not.
    const bool selectionMoved = (hadSelection || hasSelection())
        && (m_reportedCaret != m_caret || m_reportedAnchor != m_anchor);
    m_reportedCaret = m_caret;
    m_reportedAnchor = m_anchor;
    // The pending change and the reported places are settled before anything is sent, since a slot
    // may edit the line and come back into this method.
    const TextChange change = std::exchange(m_change, {});
    QObject *owner = parent();

    if (change.pending && QAccessible::isActive()) {
        if (change.removed.isEmpty()) {
            QAccessibleTextInsertEvent event(owner, int(change.start), change.inserted);
            event.setCursorPosition(int(m_caret));
            QAccessible::updateAccessibility(&event);
        } else if (change.inserted.isEmpty()) {
            QAccessibleTextRemoveEvent event(owner, int(change.start), change.removed);
            event.setCursorPosition(int(m_caret));
            QAccessible::updateAccessibility(&event);
        } else {
            QAccessibleTextUpdateEvent event(owner, int(change.start), change.removed,
                                             change.inserted);
            event.setCursorPosition(int(m_caret));
            QAccessible::updateAccessibility(&event);
        }
    }
    if (selectionMoved && QAccessible::isActive()) {
        QAccessibleTextSelectionEvent event(owner, int(selectionStart()), int(selectionEnd()));
        event.setCursorPosition(int(m_caret));
        QAccessible::updateAccessibility(&event);
    }
    const bool announceCaret = std::exchange(m_announceCaret, false);
    // With a selection, the selection event above already carries the caret.
    if ((oldCaret != m_caret || announceCaret) && !hasSelection() && QAccessible::isActive()) {
        QAccessibleTextCursorEvent event(owner, int(m_caret));
        QAccessible::updateAccessibility(&event);
    }

    // Raised at every call, even if nothing changed; the signals after it depend on what did.
    Q_EMIT updated();
    const bool caretMoved = oldCaret != m_caret;
    if (caretMoved && order == Order::CaretFirst)
        Q_EMIT cursorPositionChanged(int(oldCaret), int(m_caret));
    if (change.pending)
        Q_EMIT textChanged(m_text);
    if (selectionMoved)
        Q_EMIT selectionChanged();
    if (caretMoved && order == Order::TextFirst)
        Q_EMIT cursorPositionChanged(int(oldCaret), int(m_caret));
}

// A caret at 600 gives 88, one at 100 gives 0. A start inside a surrogate pair moves back to take
// it whole.
qsizetype LineModel::surroundingStart() const
{
    qsizetype start = std::max<qsizetype>(0, m_caret - kSurrounding);
    if (start > 0 && m_text.at(start).isLowSurrogate() && m_text.at(start - 1).isHighSurrogate())
        --start;
    return start;
}

qsizetype LineModel::surroundingEnd() const
{
    qsizetype end = std::min(m_text.size(), m_caret + kSurrounding);
    if (end < m_text.size() && m_text.at(end).isLowSurrogate()
        && m_text.at(end - 1).isHighSurrogate())
        ++end;
    return end;
}

// The input method is asked first, and its answer may arrive through processInputMethodEvent()
// during the call. Only a composition still open after that is dropped.
void LineModel::commitPreedit()
{
    if (!isComposing())
        return;
    QGuiApplication::inputMethod()->commit();
    if (!isComposing())
        return;
    m_preedit = {};
    finishChange();
}

void LineModel::processInputMethodEvent(const QInputMethodEvent &event)
{
    // The input method counts from the stretch it was shown before this event.
    const qsizetype window = surroundingStart();
    // An event that brings only attributes, such as a new selection, must not delete the selected
    // text.
    const bool input = !event.commitString().isEmpty() || event.replacementLength() > 0
        || event.preeditString() != m_preedit.text;
    if (input && !m_readOnly) {
        // Any input takes the selection's place first, as typed text would.
        if (event.replacementStart() == 0 && event.replacementLength() == 0) {
            // The committed text is often empty when composing begins; the selection is then
            // simply removed.
            replace(selectionStart(), selectionEnd() - selectionStart(), event.commitString(),
                    EditHistory::Kind::Typing);
        } else {
            // Deleted first because the replacement counts from the caret, which this moves. With
            // the caret at 10, a start of -3 and a length of 3 replace 7 to 10.
            if (hasSelection())
                deleteSelection(EditHistory::Kind::Typing);
            const qsizetype start = bounded(m_caret + event.replacementStart());
            const qsizetype end =
                std::clamp<qsizetype>(start + event.replacementLength(), start, m_text.size());
            replace(start, end - start, event.commitString(), EditHistory::Kind::Typing);
        }
    }
    // These values hold when the event has no Cursor attribute: the caret shows at the end of the
    // composed text.
    m_preedit.text = event.preeditString();
    m_preedit.formats.clear();
    m_preedit.caret = m_preedit.text.size();
    m_preedit.caretShown = true;
    for (const QInputMethodEvent::Attribute &attribute : event.attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            m_preedit.caret = std::clamp<qsizetype>(attribute.start, 0, m_preedit.text.size());
            m_preedit.caretShown = attribute.length != 0;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
            if (format.isValid())
                m_preedit.formats.append({attribute.start, attribute.length, format});
        } else if (attribute.type == QInputMethodEvent::Selection) {
            // With the window at 88, a start of 10 and a length of 4 put the anchor at 98 and the
            // caret at 102; a negative length puts the caret before the anchor.
            m_caret = bounded(window + attribute.start + attribute.length);
            m_anchor = attribute.length != 0 ? bounded(window + attribute.start) : m_caret;
        }
    }
    finishChange(Order::CaretFirst);
}

} // namespace velmo
