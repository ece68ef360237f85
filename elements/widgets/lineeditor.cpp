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
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextCharFormat>

#include <algorithm>
#include <limits>

namespace velmo {

namespace {

// The standard line edit's room between the frame's inside and the text.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;
// Characters laid out on each side of the caret to place the view; far more than the widest
// field shows, so the view is found exactly however narrow the characters are.
constexpr qsizetype kReach = 512;
// Characters laid out before the view's first one, so that it is shaped as in the whole text.
constexpr qsizetype kShapingContext = 32;
// How much text around the caret an input method sees.
constexpr qsizetype kSurrounding = 512;

// What a key press may type: printable characters, not a shortcut with Ctrl.
bool typesText(const QKeyEvent &event)
{
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier))
        return false;
    const QList<uint> characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(),
                       [](uint character) { return QChar::isPrint(character); });
}

void notifyAccessibility(QAccessibleEvent &&event)
{
    QAccessible::updateAccessibility(&event);
}

} // namespace

LineEditor::LineEditor(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_cursor(text.size())
    , m_anchor(text.size())
{
    installLineEditorAccessibility();
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_KeyCompression);
    setAttribute(Qt::WA_MacShowFocusRect);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    setBackgroundRole(QPalette::Base);
    setAcceptDrops(true);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
}

LineEditor::~LineEditor() = default;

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
    showCaret();
    Q_EMIT textChanged(m_text);
}

void LineEditor::clear()
{
    replace(0, m_text.size(), QString(), EditHistory::Kind::Other);
}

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

int LineEditor::selectionStart() const
{
    return hasSelectedText() ? static_cast<int>(std::min(m_cursor, m_anchor)) : -1;
}

int LineEditor::selectionEnd() const
{
    return hasSelectedText() ? static_cast<int>(std::max(m_cursor, m_anchor)) : -1;
}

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

void LineEditor::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
    update();
}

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
    if (!pasted.isEmpty() || hasSelectedText())
        insert(pasted);
}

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
    if (start > 0 && m_text.at(start).isLowSurrogate() && m_text.at(start - 1).isHighSurrogate())
        --start;
    replace(start, m_cursor - start, QString(), EditHistory::Kind::Backspace);
}

void LineEditor::replace(qsizetype start, qsizetype length, const QString &with,
                         EditHistory::Kind kind)
{
    if (m_readOnly)
        return;
    const QString removed = m_text.mid(start, length);
    if (removed.isEmpty() && with.isEmpty()) {
        setCaretAndAnchor(start, start);
        return;
    }
    m_history.record(kind, start, removed, with.size(), m_text.size() - length + with.size());
    apply({start, length, with});
}

void LineEditor::apply(const TextEdit &edit)
{
    const QString removed = m_text.mid(edit.start, edit.length);
    const qsizetype oldCursor = m_cursor;
    const bool hadSelection = hasSelectedText();
    m_text.replace(edit.start, edit.length, edit.text);
    m_cursor = m_anchor = edit.start + edit.text.size();
    if (QAccessible::isActive()) {
        if (removed.isEmpty())
            notifyAccessibility(QAccessibleTextInsertEvent(this, int(edit.start), edit.text));
        else if (edit.text.isEmpty())
            notifyAccessibility(QAccessibleTextRemoveEvent(this, int(edit.start), removed));
        else
            notifyAccessibility(
                QAccessibleTextUpdateEvent(this, int(edit.start), removed, edit.text));
    }
    showCaret();
    if (oldCursor != m_cursor)
        Q_EMIT cursorPositionChanged(static_cast<int>(oldCursor), static_cast<int>(m_cursor));
    if (hadSelection)
        Q_EMIT selectionChanged();
    if (removed != edit.text)
        Q_EMIT textChanged(m_text);
}

void LineEditor::moveCursor(qsizetype position, bool mark)
{
    setCaretAndAnchor(position, mark ? m_anchor : position);
}

void LineEditor::setCaretAndAnchor(qsizetype cursor, qsizetype anchor)
{
    m_history.separate();
    const qsizetype oldCursor = m_cursor;
    const bool selectionMoves =
        (anchor != cursor || hasSelectedText()) && (anchor != m_anchor || cursor != m_cursor);
    m_cursor = cursor;
    m_anchor = anchor;
    showCaret();
    if (QAccessible::isActive()) {
        if (selectionMoves) {
            QAccessibleTextSelectionEvent event(this, int(std::min(cursor, anchor)),
                                                int(std::max(cursor, anchor)));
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
    if (handleMovingKey(event) || handleEditingKey(event)) {
        event->accept();
        return;
    }
    if (!m_readOnly && typesText(*event)) {
        const qsizetype start = std::min(m_cursor, m_anchor);
        replace(start, std::max(m_cursor, m_anchor) - start, event->text(),
                EditHistory::Kind::Typing);
        event->accept();
        return;
    }
    event->ignore();
}

bool LineEditor::handleMovingKey(QKeyEvent *event)
{
    using Key = QKeySequence::StandardKey;
    const auto next = [&](QTextLayout::CursorMode mode) {
        return nextCaretStep(m_text, m_cursor, mode);
    };
    const auto previous = [&](QTextLayout::CursorMode mode) {
        return previousCaretStep(m_text, m_cursor, mode);
    };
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

bool LineEditor::handleEditingKey(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (m_readOnly) {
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
        deleteTo(hasSelectedText() ? m_anchor
                                   : previousCaretStep(m_text, m_cursor, QTextLayout::SkipWords));
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        deleteTo(hasSelectedText() ? m_anchor
                                   : nextCaretStep(m_text, m_cursor, QTextLayout::SkipWords));
    } else if (event->matches(QKeySequence::DeleteEndOfLine)) {
        deleteTo(m_text.size());
    } else if (event->key() == Qt::Key_Backspace
               && (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0) {
        backspace();
    } else {
        return false;
    }
    return true;
}

void LineEditor::deleteTo(qsizetype position)
{
    const qsizetype start = std::min(m_cursor, position);
    replace(start, std::max(m_cursor, position) - start, QString(), EditHistory::Kind::Other);
}

void LineEditor::selectWordAt(qsizetype index)
{
    const qsizetype next = nextCaretStep(m_text, index, QTextLayout::SkipWords);
    const qsizetype start = previousCaretStep(m_text, next, QTextLayout::SkipWords);
    qsizetype end = nextCaretStep(m_text, start, QTextLayout::SkipWords);
    while (end > index && end > start && m_text.at(end - 1).isSpace())
        --end;
    setCaretAndAnchor(end, start);
}

void LineEditor::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    if (m_tripleClick.isActive()
        && (at - m_tripleClickAt).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    m_selecting = true;
    moveCursor(indexAt(at), event->modifiers().testFlag(Qt::ShiftModifier));
}

void LineEditor::mouseMoveEvent(QMouseEvent *event)
{
    if (m_selecting && event->buttons().testFlag(Qt::LeftButton)) {
        updateView();
        moveCursor(indexAt(event->position().toPoint()), true);
    }
}

void LineEditor::mouseReleaseEvent(QMouseEvent *event)
{
    m_selecting = false;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        return;
    if (event->button() == Qt::LeftButton && hasSelectedText()) {
        clipboard->setText(selectedText(), QClipboard::Selection);
    } else if (event->button() == Qt::MiddleButton && !m_readOnly) {
        deselect();
        insert(clipboard->text(QClipboard::Selection));
    }
}

void LineEditor::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    selectWordAt(indexAt(event->position().toPoint()));
    m_tripleClick.start(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this);
    m_tripleClickAt = event->position().toPoint();
}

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

void LineEditor::inputMethodEvent(QInputMethodEvent *event)
{
    if (m_readOnly) {
        event->ignore();
        return;
    }
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        qsizetype start = std::min(m_cursor, m_anchor);
        qsizetype end = std::max(m_cursor, m_anchor);
        if (event->replacementLength() > 0 || event->replacementStart() != 0) {
            start = std::clamp<qsizetype>(m_cursor + event->replacementStart(), 0, m_text.size());
            end = std::clamp<qsizetype>(start + event->replacementLength(), start, m_text.size());
        }
        replace(start, end - start, event->commitString(), EditHistory::Kind::Typing);
    }
    m_composing.text = event->preeditString();
    m_composing.formats.clear();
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
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void LineEditor::dragEnterEvent(QDragEnterEvent *event)
{
    if (!m_readOnly && event->mimeData()->hasText())
        event->acceptProposedAction();
}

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
    const int period = QGuiApplication::styleHints()->cursorFlashTime() / 2;
    if (hasFocus() && period > 0)
        m_blink.start(period, this);
    else
        m_blink.stop();
    update();
}

void LineEditor::initStyleOption(QStyleOptionFrame *option) const
{
    option->initFrom(this);
    option->rect = contentsRect();
    option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this);
    option->midLineWidth = 0;
    option->state |= QStyle::State_Sunken;
    if (m_readOnly)
        option->state |= QStyle::State_ReadOnly;
    option->features = QStyleOptionFrame::None;
}

// Where the text line sits: inside the frame, with the standard margins, centred vertically.
QRect LineEditor::lineRect() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const int height = fontMetrics().height();
    const int top = contents.y() + (contents.height() - height + 1) / 2;
    return {contents.x() + kHorizontalMargin, top, contents.width() - 2 * kHorizontalMargin,
            height};
}

LineSlice LineEditor::sliceAround(qsizetype index, qsizetype before, qsizetype after) const
{
    LineSlice::Composing composing = m_composing;
    composing.caret = m_cursor;
    return LineSlice(m_text, index - before, index + after, font(), composing);
}

LineSlice LineEditor::visibleSlice() const
{
    return sliceAround(m_viewStart, kShapingContext, 2 * kReach);
}

qreal LineEditor::visibleOrigin(const LineSlice &slice) const
{
    return slice.x(m_viewStart) + m_viewShift;
}

// Scrolls as the standard line edit does: the whole text from the left when it fits, else just
// far enough to show the caret, with no room left after the end of the text.
void LineEditor::updateView()
{
    const int width = lineRect().width();
    const LineSlice slice = sliceAround(m_cursor, kReach, kReach);
    const qreal caretX =
        qRound(m_composing.text.isEmpty() ? slice.x(m_cursor) : slice.composingX(m_composingCaret));
    const bool fromStart = slice.start() == 0;
    const qreal used = slice.end() == m_text.size() ? qRound(slice.x(m_text.size())) + 1
                                                    : std::numeric_limits<qreal>::max();
    qreal left = 0;
    if (fromStart && used <= width) {
        left = 0;
    } else if (!slice.contains(m_viewStart)) {
        left = m_cursor <= m_viewStart ? caretX : caretX - width + 1;
    } else {
        const qreal scroll = slice.x(m_viewStart) + m_viewShift;
        if (caretX - scroll >= width)
            left = caretX - width + 1;
        else if (caretX < scroll)
            left = caretX;
        else if (used - scroll < width)
            left = used - width + 1;
        else
            left = scroll;
    }
    left = std::max<qreal>(left, 0);
    m_viewStart = slice.atOrBefore(left);
    m_viewShift = std::max<qreal>(0, left - slice.x(m_viewStart));
}

void LineEditor::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setClipRect(style()->subElementRect(QStyle::SE_LineEditContents, &panel, this));

    updateView();
    const LineSlice slice = visibleSlice();
    const QRect line = lineRect();
    const QPointF origin(line.left() - visibleOrigin(slice),
                         line.top() - (qRound(slice.ascent()) - fontMetrics().ascent()));
    painter.setPen(palette().text().color());
    QTextCharFormat highlight;
    highlight.setBackground(palette().highlight());
    highlight.setForeground(palette().highlightedText());
    const bool selecting = hasSelectedText() && m_composing.text.isEmpty();
    slice.draw(painter, origin, selecting ? std::min(m_cursor, m_anchor) : 0,
               selecting ? std::max(m_cursor, m_anchor) : 0, highlight);
    if (hasFocus() && m_caretShown && !m_readOnly && m_composingCaretShown) {
        const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this);
        slice.drawCaret(painter, origin, m_cursor,
                        m_composing.text.isEmpty() ? 0 : m_composingCaret, width);
    }
}

int LineEditor::indexAt(QPoint point) const
{
    const LineSlice slice = visibleSlice();
    return static_cast<int>(slice.nearest(point.x() - lineRect().left() + visibleOrigin(slice)));
}

QRect LineEditor::characterRect(int index) const
{
    const LineSlice slice = visibleSlice();
    if (index < 0 || index >= m_text.size() || !slice.contains(index + 1))
        return {};
    const QRect line = lineRect();
    const qreal shift = line.left() - visibleOrigin(slice);
    const qreal left = shift + slice.x(index);
    const qreal right = shift + slice.x(index + 1);
    return QRectF(std::min(left, right), line.top(), std::abs(right - left), line.height())
        .toAlignedRect();
}

QRect LineEditor::caretRect() const
{
    const LineSlice slice = visibleSlice();
    const QRect line = lineRect();
    const qreal x =
        m_composing.text.isEmpty() ? slice.x(m_cursor) : slice.composingX(m_composingCaret);
    const int left = qRound(line.left() - visibleOrigin(slice) + x);
    return {left - 5, line.top(), 10, line.height() + 1};
}

QSize LineEditor::sizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics(font());
    const int height = std::max(metrics.height(), 14) + 2 * kVerticalMargin;
    const int width = metrics.horizontalAdvance(QLatin1Char('x')) * 17 + 2 * kHorizontalMargin;
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

QSize LineEditor::minimumSizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics(font());
    const int height = metrics.height() + std::max(2 * kVerticalMargin, metrics.leading());
    const int width = metrics.maxWidth();
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, height), this);
}

} // namespace velmo
