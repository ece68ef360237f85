// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/lineeditor.h"

#include "elements/widgets/lineeditoraccessible.h"
#include "elements/widgets/textsteps.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTextCharFormat>

#include <algorithm>

namespace velmo {

namespace {

// How much text around the caret an input method sees.
constexpr qsizetype kSurrounding = 512;

// Taking an rvalue lets callers build the event in the call itself, although Qt wants a pointer;
// the temporary lives until the call returns.
void notifyAccessibility(QAccessibleEvent &&event)
{
    QAccessible::updateAccessibility(&event);
}

} // namespace

// The caret starts after the given text with nothing selected. The members are set directly, so
// the first text raises no signal and is no undo step.
LineEditor::LineEditor(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_cursor(text.size())
    , m_anchor(text.size())
{
    installLineEditorAccessibility();
    setAttribute(Qt::WA_InputMethodEnabled);
    // Lets Qt merge quickly repeated keys, so one key event may carry several characters.
    setAttribute(Qt::WA_KeyCompression);
    setAttribute(Qt::WA_MacShowFocusRect);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    setBackgroundRole(QPalette::Base);
    setAcceptDrops(true);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
}

LineEditor::~LineEditor() = default;

// Works on a read-only editor too, since it does not go through replace(). The undo steps go
// first, as their places belong to the old text. Setting the same text again only moves the caret
// to the end, without textChanged.
void LineEditor::setText(const QString &text)
{
    m_history.clear();
    m_composing = {};
    if (text == m_text) {
        setCaretAndAnchor(m_text.size(), m_text.size());
        return;
    }
    const QString old = std::exchange(m_text, text);
    m_cursor = m_anchor = m_text.size();
    if (QAccessible::isActive())
        notifyAccessibility(QAccessibleTextUpdateEvent(this, 0, old, m_text));
    // The view is brought up to date before the signal, since a slot may ask the editor about
    // places or change it again.
    showCaret();
    Q_EMIT textChanged(m_text);
}

// Unlike setText() with an empty string, this goes through replace(), so it can be undone and does
// nothing when read-only.
void LineEditor::clear()
{
    replace(0, m_text.size(), QString(), EditHistory::Kind::Other);
}

// An empty `text` deletes the selection; cut(), del() and backspace() rely on that.
void LineEditor::insert(const QString &text)
{
    const qsizetype start = std::min(m_cursor, m_anchor);
    replace(start, std::max(m_cursor, m_anchor) - start, text, EditHistory::Kind::Other);
}

void LineEditor::setCursorPosition(int position)
{
    const qsizetype place = std::clamp<qsizetype>(position, 0, m_text.size());
    setCaretAndAnchor(place, place);
}

QString LineEditor::selectedText() const
{
    const qsizetype start = std::min(m_cursor, m_anchor);
    return m_text.mid(start, std::max(m_cursor, m_anchor) - start);
}

// -1 stands for no selection, since 0 is a valid start.
int LineEditor::selectionStart() const
{
    return hasSelectedText() ? static_cast<int>(std::min(m_cursor, m_anchor)) : -1;
}

int LineEditor::selectionEnd() const
{
    return hasSelectedText() ? static_cast<int>(std::max(m_cursor, m_anchor)) : -1;
}

// A negative length puts the caret before the anchor: start 5 and length -2 give anchor 5 and
// caret 3. Both ends are clamped, so in a text of 10, start 8 and length 5 select from 8 to 10.
void LineEditor::setSelection(int start, int length)
{
    const qsizetype anchor = std::clamp<qsizetype>(start, 0, m_text.size());
    const qsizetype cursor = std::clamp<qsizetype>(anchor + length, 0, m_text.size());
    setCaretAndAnchor(cursor, anchor);
}

void LineEditor::selectAll()
{
    setCaretAndAnchor(m_text.size(), 0);
}

void LineEditor::deselect()
{
    setCaretAndAnchor(m_cursor, m_cursor);
}

// The flag itself stops edits in replace(), undo() and redo(); turning the attribute off also
// keeps input methods from composing here.
void LineEditor::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
    update();
}

// Calls apply() directly, because replace() would record the undo as a new edit. The same holds
// for redo().
void LineEditor::undo()
{
    if (!m_readOnly && m_history.canUndo())
        apply(m_history.undo(m_text));
}

void LineEditor::redo()
{
    if (!m_readOnly && m_history.canRedo())
        apply(m_history.redo(m_text));
}

void LineEditor::cut()
{
    if (m_readOnly || !hasSelectedText())
        return;
    // The copy must come first, as the insert leaves no selection to copy.
    copy();
    insert(QString());
}

void LineEditor::copy() const
{
    if (hasSelectedText())
        QGuiApplication::clipboard()->setText(selectedText());
}

void LineEditor::paste()
{
    if (m_readOnly)
        return;
    const QString pasted = QGuiApplication::clipboard()->text();
    // An empty clipboard still takes out a selection; with neither text nor selection nothing is
    // touched.
    if (!pasted.isEmpty() || hasSelectedText())
        insert(pasted);
}

// At the end of the text without a selection this does nothing. It removes everything up to the
// next caret place, where backspace() takes a single code point.
void LineEditor::del()
{
    if (hasSelectedText())
        insert(QString());
    else if (m_cursor < m_text.size())
        replace(m_cursor, nextCaretStep(m_text, m_cursor, QTextLayout::SkipCharacters) - m_cursor,
                QString(), EditHistory::Kind::Delete);
}

void LineEditor::backspace()
{
    if (hasSelectedText()) {
        insert(QString());
        return;
    }
    if (m_cursor == 0)
        return;
    // One code point, as the standard line edit deletes: a mark typed last goes alone.
    qsizetype start = m_cursor - 1;
    // With the caret at 6 after a pair at 4 and 5, `start` goes from 5 to 4 and both halves are
    // removed together.
    if (start > 0 && m_text.at(start).isLowSurrogate() && m_text.at(start - 1).isHighSurrogate())
        --start;
    replace(start, m_cursor - start, QString(), EditHistory::Kind::Backspace);
}

// The way in for edits that can be undone: it checks read-only, records the step, then lets
// apply() change the text. `start` and `length` must lie within the text, because the new length
// is worked out from them.
void LineEditor::replace(qsizetype start, qsizetype length, const QString &with,
                         EditHistory::Kind kind)
{
    if (m_readOnly)
        return;
    const QString removed = m_text.mid(start, length);
    // Nothing to remove and nothing to add: no undo step is recorded, and only the caret moves and
    // a selection collapses.
    if (removed.isEmpty() && with.isEmpty()) {
        setCaretAndAnchor(start, start);
        return;
    }
    // Recorded before apply(), while m_text still has its old length: replacing 3 of 10 characters
    // by 5 gives a new length of 12.
    m_history.record(kind, start, removed, with.size(), m_text.size() - length + with.size());
    apply({start, length, with});
}

// Shared by replace(), undo() and redo(), and records nothing itself. The caret ends after the new
// text with no selection, and signals go out only once text, caret and view agree.
void LineEditor::apply(const TextEdit &edit)
{
    // Compared where it stands; the removed text is copied only for a screen reader to be told it,
    // since a step may take out megabytes.
    const bool changed = QStringView(m_text).mid(edit.start, edit.length) != edit.text;
    const bool tellScreenReader = QAccessible::isActive();
    const QString removed = tellScreenReader ? m_text.mid(edit.start, edit.length) : QString();
    const qsizetype oldCursor = m_cursor;
    const bool hadSelection = hasSelectedText();
    m_text.replace(edit.start, edit.length, edit.text);
    m_cursor = m_anchor = edit.start + edit.text.size();
    if (tellScreenReader) {
        // The kind of event follows from which side is empty: nothing removed is an insertion,
        // nothing added a removal, and otherwise both texts are told as one update.
        if (removed.isEmpty())
            notifyAccessibility(QAccessibleTextInsertEvent(this, int(edit.start), edit.text));
        else if (edit.text.isEmpty())
            notifyAccessibility(QAccessibleTextRemoveEvent(this, int(edit.start), removed));
        else
            notifyAccessibility(
                QAccessibleTextUpdateEvent(this, int(edit.start), removed, edit.text));
    }
    showCaret();
    // Each signal depends on its own change. Typing "a" over a selected "a" with the caret at its
    // end raises only selectionChanged, as text and caret stay the same.
    if (oldCursor != m_cursor)
        Q_EMIT cursorPositionChanged(static_cast<int>(oldCursor), static_cast<int>(m_cursor));
    if (hadSelection)
        Q_EMIT selectionChanged();
    if (changed)
        Q_EMIT textChanged(m_text);
}

// With `mark` the anchor stays and the selection stretches to `position`; without it both move and
// the selection is gone. `position` is not clamped on the way, so it must lie within the text.
void LineEditor::moveCursor(qsizetype position, bool mark)
{
    setCaretAndAnchor(position, mark ? m_anchor : position);
}

// Stores both places as given, so callers clamp them first. The old state is read before the
// members are overwritten, since events and signals depend on the difference.
void LineEditor::setCaretAndAnchor(qsizetype cursor, qsizetype anchor)
{
    m_history.separate();
    const qsizetype oldCursor = m_cursor;
    // True when a selection appears, changes or goes away. Moving a bare caret from 3 to 4 is no
    // selection change; moving it there with the anchor left at 3 is, and so is collapsing that
    // selection again.
    const bool selectionMoves =
        (anchor != cursor || hasSelectedText()) && (anchor != m_anchor || cursor != m_cursor);
    m_cursor = cursor;
    m_anchor = anchor;
    showCaret();
    if (QAccessible::isActive()) {
        if (selectionMoves) {
            QAccessibleTextSelectionEvent event(this, int(std::min(cursor, anchor)),
                                                int(std::max(cursor, anchor)));
            // The caret is given separately because it may be at the start of a selection made
            // backwards. This one event then tells of both, so no cursor event follows.
            event.setCursorPosition(int(cursor));
            notifyAccessibility(std::move(event));
        } else if (oldCursor != cursor) {
            notifyAccessibility(QAccessibleTextCursorEvent(this, int(cursor)));
        }
    }
    if (oldCursor != cursor)
        Q_EMIT cursorPositionChanged(static_cast<int>(oldCursor), static_cast<int>(cursor));
    if (selectionMoves)
        Q_EMIT selectionChanged();
}

// Stepping forward and then back finds the word's start even when `index` is already on it. The
// caret ends up after the word, with the anchor at its start.
void LineEditor::selectWordAt(qsizetype index)
{
    const qsizetype next = nextCaretStep(m_text, index, QTextLayout::SkipWords);
    const qsizetype start = previousCaretStep(m_text, next, QTextLayout::SkipWords);
    qsizetype end = nextCaretStep(m_text, start, QTextLayout::SkipWords);
    // Trailing spaces are dropped, but not those before `index`. In "ab  cd", with a word stretch
    // from 0 to 4, index 1 gives an end of 2, while index 3 keeps it at 3.
    while (end > index && end > start && m_text.at(end - 1).isSpace())
        --end;
    setCaretAndAnchor(end, start);
}

void LineEditor::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    // Qt delivers the third click as a plain press, so it is recognised by time and distance from
    // the double click. Returning before m_selecting is set keeps a small movement of the mouse
    // from shrinking the selection.
    if (m_tripleClick.isActive()
        && (at - m_tripleClickAt).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    m_selecting = true;
    moveCursor(indexAt(at), event->modifiers().testFlag(Qt::ShiftModifier));
}

// Only the caret follows the pointer; the anchor stays where the press put it. A double click does
// not set m_selecting, so moving after it leaves the selected word alone.
void LineEditor::mouseMoveEvent(QMouseEvent *event)
{
    if (m_selecting && event->buttons().testFlag(Qt::LeftButton)) {
        updateView();
        moveCursor(indexAt(event->position().toPoint()), true);
    }
}

// Platforms without a selection clipboard stop after the drag has ended. Where there is one, the
// selection is put there on release rather than at each move.
void LineEditor::mouseReleaseEvent(QMouseEvent *event)
{
    m_selecting = false;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        return;
    if (event->button() == Qt::LeftButton && hasSelectedText()) {
        clipboard->setText(selectedText(), QClipboard::Selection);
    } else if (event->button() == Qt::MiddleButton && !m_readOnly) {
        // Collapses the selection first, so the pasted text goes in at the caret instead of
        // replacing what is selected.
        deselect();
        insert(clipboard->text(QClipboard::Selection));
    }
}

void LineEditor::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    selectWordAt(indexAt(event->position().toPoint()));
    // Opens the time in which a further press near this point counts as a triple click.
    m_tripleClick.start(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this);
    m_tripleClickAt = event->position().toPoint();
}

// Focus by keyboard selects everything, ready to be typed over, unless a selection already exists.
// Focus by mouse does not, since the press places the caret.
void LineEditor::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
         || reason == Qt::ShortcutFocusReason)
        && !hasSelectedText())
        selectAll();
    showCaret();
    QWidget::focusInEvent(event);
}

// The selection outlives a switch to another window and the opening of a popup, so the context
// menu's commands still have it to work on.
void LineEditor::focusOutEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        deselect();
    m_blink.stop();
    m_caretShown = false;
    update();
    QWidget::focusOutEvent(event);
}

// Committed text goes in first, because it moves the caret at which the new unfinished text is
// then shown. An event without unfinished text empties m_composing and so ends the composing.
void LineEditor::inputMethodEvent(QInputMethodEvent *event)
{
    if (m_readOnly) {
        event->ignore();
        return;
    }
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        qsizetype start = std::min(m_cursor, m_anchor);
        qsizetype end = std::max(m_cursor, m_anchor);
        // A replacement counts from the caret and takes the place of the selection as the target:
        // caret 5, start -2 and length 2 replace 3 to 5. Both ends are clamped to the text.
        if (event->replacementLength() > 0 || event->replacementStart() != 0) {
            start = std::clamp<qsizetype>(m_cursor + event->replacementStart(), 0, m_text.size());
            end = std::clamp<qsizetype>(start + event->replacementLength(), start, m_text.size());
        }
        replace(start, end - start, event->commitString(), EditHistory::Kind::Typing);
    }
    m_composing.text = event->preeditString();
    m_composing.formats.clear();
    // The caret stands after the unfinished text unless a Cursor attribute places it; one of
    // length 0 hides it.
    m_composingCaret = m_composing.text.size();
    m_composingCaretShown = true;
    for (const QInputMethodEvent::Attribute &attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            m_composingCaret = std::clamp<qsizetype>(attribute.start, 0, m_composing.text.size());
            m_composingCaretShown = attribute.length != 0;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
            if (format.isValid())
                m_composing.formats.append({attribute.start, attribute.length, format});
        } else if (attribute.type == QInputMethodEvent::Selection && m_composing.text.isEmpty()) {
            setSelection(attribute.start, attribute.length);
        }
    }
    showCaret();
    event->accept();
}

// Positions are given relative to the stretch shown as surrounding text. With the caret at 1000 in
// a text of 3000 the stretch runs from 488 to 1512, the cursor position is 512, and an anchor at
// 100 is reported as 0. Only the absolute position stays 1000.
QVariant LineEditor::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const qsizetype from = std::max<qsizetype>(0, m_cursor - kSurrounding);
    const qsizetype to = std::min(m_text.size(), m_cursor + kSurrounding);
    const auto local = [&](qsizetype index) {
        return static_cast<int>(std::clamp(index, from, to) - from);
    };
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled() && !m_readOnly;
    case Qt::ImCursorRectangle:
        return caretRect();
    case Qt::ImAnchorRectangle:
        return hasSelectedText() ? characterRect(static_cast<int>(m_anchor)) : caretRect();
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return local(m_cursor);
    case Qt::ImAnchorPosition:
        return local(m_anchor);
    case Qt::ImAbsolutePosition:
        return static_cast<int>(m_cursor);
    case Qt::ImSurroundingText:
        return m_text.mid(from, to - from);
    case Qt::ImCurrentSelection: {
        // Cut to the same stretch as the surrounding text, so it agrees with the cursor and anchor
        // positions reported.
        const qsizetype start = std::clamp(std::min(m_cursor, m_anchor), from, to);
        return m_text.mid(start, std::clamp(std::max(m_cursor, m_anchor), from, to) - start);
    }
    case Qt::ImTextBeforeCursor:
        return m_text.mid(from, m_cursor - from);
    case Qt::ImTextAfterCursor:
        return m_text.mid(m_cursor, to - m_cursor);
    case Qt::ImMaximumTextLength:
        return QVariant();
    case Qt::ImReadOnly:
        return m_readOnly;
    case Qt::ImHints:
        return static_cast<int>(inputMethodHints());
    default:
        return QWidget::inputMethodQuery(query);
    }
}

void LineEditor::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    // popup() returns at once while the menu is still open, so the menu has to delete itself when
    // it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void LineEditor::dragEnterEvent(QDragEnterEvent *event)
{
    if (!m_readOnly && event->mimeData()->hasText())
        event->acceptProposedAction();
}

// Makes the same test as the drag's entry, so moving over the editor keeps offering the drop only
// while the text can be edited.
void LineEditor::dragMoveEvent(QDragMoveEvent *event)
{
    if (!m_readOnly && event->mimeData()->hasText())
        event->acceptProposedAction();
}

// Text dropped from elsewhere goes in where it is let go, as one undo step.
void LineEditor::dropEvent(QDropEvent *event)
{
    if (m_readOnly || !event->mimeData()->hasText())
        return;
    // This also collapses any selection, so the insert adds the dropped text without replacing
    // selected text.
    setCursorPosition(indexAt(event->position().toPoint()));
    insert(event->mimeData()->text());
    event->acceptProposedAction();
}

void LineEditor::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_blink.timerId()) {
        m_caretShown = !m_caretShown;
        update();
    } else if (event->timerId() == m_tripleClick.timerId()) {
        // A QBasicTimer repeats until it is stopped; stopping it at its first tick ends the time
        // for a triple click.
        m_tripleClick.stop();
    }
    QWidget::timerEvent(event);
}

void LineEditor::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ReadOnlyChange || event->type() == QEvent::FontChange
        || event->type() == QEvent::StyleChange || event->type() == QEvent::LayoutDirectionChange)
        update();
    QWidget::changeEvent(event);
}

// The caret is shown at once after it moved, and the view follows it, so that what the editor
// answers about places (to the mouse, an input method, a screen reader) is right before a paint.
void LineEditor::showCaret()
{
    updateView();
    m_caretShown = true;
    // The flash time covers a whole cycle of shown and hidden, so 1000 ms means a change every 500
    // ms. With a time of 0 the timer stays off and the caret remains lit. Restarting the timer at
    // each call keeps the caret visible while it moves.
    const int period = QGuiApplication::styleHints()->cursorFlashTime() / 2;
    if (hasFocus() && period > 0)
        m_blink.start(period, this);
    else
        m_blink.stop();
    update();
}

} // namespace velmo
