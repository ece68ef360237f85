// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/lineedit/lineeditor.h"

#include "elements/widgets/lineedit/lineeditoraccessible.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyleHints>

namespace velmo {

LineEditor::LineEditor(const QString &text, QWidget *parent)
    : QWidget(parent)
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
    m_model.setText(text);
    connect(&m_model, &LineModel::updated, this, &LineEditor::showCaret);
    connect(&m_model, &LineModel::textChanged, this, &LineEditor::textChanged);
    connect(&m_model, &LineModel::cursorPositionChanged, this, &LineEditor::cursorPositionChanged);
    connect(&m_model, &LineModel::selectionChanged, this, &LineEditor::selectionChanged);
}

LineEditor::~LineEditor() = default;

void LineEditor::setText(const QString &text)
{
    m_model.setText(text);
}

void LineEditor::clear()
{
    m_model.selectAll();
    m_model.del();
}

void LineEditor::insert(const QString &text)
{
    m_model.insert(text);
}

void LineEditor::replaceText(const QString &text, int caret)
{
    m_model.write(text, caret);
}

void LineEditor::setCursorPosition(int position)
{
    m_model.moveCaret(position, false);
}

QString LineEditor::selectedText() const
{
    return m_model.selectedText();
}

int LineEditor::selectionStart() const
{
    return hasSelectedText() ? static_cast<int>(m_model.selectionStart()) : -1;
}

int LineEditor::selectionEnd() const
{
    return hasSelectedText() ? static_cast<int>(m_model.selectionEnd()) : -1;
}

void LineEditor::setSelection(int start, int length)
{
    m_model.select(start, qsizetype(start) + length);
}

void LineEditor::selectAll()
{
    m_model.selectAll();
}

void LineEditor::deselect()
{
    m_model.deselect();
}

void LineEditor::setReadOnly(bool readOnly)
{
    m_model.setReadOnly(readOnly);
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
    update();
}

void LineEditor::undo()
{
    m_model.undo();
}

void LineEditor::redo()
{
    m_model.redo();
}

void LineEditor::cut()
{
    m_model.cut();
}

void LineEditor::copy() const
{
    m_model.copy();
}

void LineEditor::paste()
{
    m_model.paste();
}

void LineEditor::del()
{
    m_model.del();
}

void LineEditor::backspace()
{
    m_model.backspace();
}

bool LineEditor::event(QEvent *event)
{
    // Keys the line handles itself are not taken by a shortcut of the window.
    if (event->type() == QEvent::ShortcutOverride
        && m_model.takesShortcut(*static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void LineEditor::keyPressEvent(QKeyEvent *event)
{
    event->setAccepted(m_model.processKey(*event));
}

// Any button but the right one puts the caret where it is pressed, as the standard line edit
// does: a middle click then pastes there when it is let go.
void LineEditor::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        return;
    const QPoint at = event->position().toPoint();
    if (m_tripleClick.isActive()
        && (at - m_tripleClickAt).manhattanLength() < QApplication::startDragDistance()) {
        m_model.selectAll();
        return;
    }
    m_selecting = event->button() == Qt::LeftButton;
    m_model.moveCaret(indexAt(at), event->modifiers().testFlag(Qt::ShiftModifier));
}

void LineEditor::mouseMoveEvent(QMouseEvent *event)
{
    if (m_selecting && event->buttons().testFlag(Qt::LeftButton)) {
        updateView();
        m_model.moveCaret(indexAt(event->position().toPoint()), true);
    }
}

void LineEditor::mouseReleaseEvent(QMouseEvent *event)
{
    m_selecting = false;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection())
        return;
    if (event->button() == Qt::LeftButton) {
        m_model.copy(QClipboard::Selection);
    } else if (event->button() == Qt::MiddleButton && !isReadOnly()) {
        m_model.deselect();
        m_model.insert(clipboard->text(QClipboard::Selection));
    }
}

void LineEditor::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The word goes to the X selection when the button is let go, as after a drag.
    m_model.selectWordAt(indexAt(event->position().toPoint()));
    m_tripleClick.start(QGuiApplication::styleHints()->mouseDoubleClickInterval(), this);
    m_tripleClickAt = event->position().toPoint();
}

void LineEditor::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
         || reason == Qt::ShortcutFocusReason)
        && !hasSelectedText())
        m_model.selectAll();
    showCaret();
    QWidget::focusInEvent(event);
}

// A popup (the context menu) or another window takes the keyboard only for a while: the
// selection stays for when it comes back.
void LineEditor::focusOutEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        m_model.deselect();
    m_blink.stop();
    m_caretShown = false;
    update();
    QWidget::focusOutEvent(event);
}

void LineEditor::inputMethodEvent(QInputMethodEvent *event)
{
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    m_model.processInputMethodEvent(*event);
    event->accept();
}

QVariant LineEditor::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const qsizetype from = m_model.surroundingStart();
    const qsizetype to = m_model.surroundingEnd();
    const QString &text = m_model.text();
    const auto local = [&](qsizetype index) {
        return static_cast<int>(std::clamp(index, from, to) - from);
    };
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled() && !isReadOnly();
    case Qt::ImCursorRectangle:
        return caretRect();
    case Qt::ImAnchorRectangle:
        return hasSelectedText() ? characterRect(static_cast<int>(m_model.anchor())) : caretRect();
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return local(m_model.caret());
    case Qt::ImAnchorPosition:
        return local(m_model.anchor());
    case Qt::ImAbsolutePosition:
        return static_cast<int>(m_model.caret());
    case Qt::ImSurroundingText:
        return text.mid(from, to - from);
    case Qt::ImCurrentSelection: {
        const qsizetype start = std::clamp(m_model.selectionStart(), from, to);
        return text.mid(start, std::clamp(m_model.selectionEnd(), from, to) - start);
    }
    case Qt::ImTextBeforeCursor:
        return text.mid(from, m_model.caret() - from);
    case Qt::ImTextAfterCursor:
        return text.mid(m_model.caret(), to - m_model.caret());
    case Qt::ImMaximumTextLength:
        return QVariant();
    case Qt::ImReadOnly:
        return isReadOnly();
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
    dragMoveEvent(event);
}

// The caret follows the dragged text, as in the standard line edit, and is drawn where the text
// would drop even while another window has the keyboard.
void LineEditor::dragMoveEvent(QDragMoveEvent *event)
{
    if (isReadOnly() || !event->mimeData()->hasText())
        return;
    event->acceptProposedAction();
    m_model.moveCaret(indexAt(event->position().toPoint()), false);
    m_dropCaret = true;
    update();
}

void LineEditor::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_dropCaret = false;
    update();
    QWidget::dragLeaveEvent(event);
}

// Text dropped from elsewhere goes in where it is let go, as one undo step.
void LineEditor::dropEvent(QDropEvent *event)
{
    m_dropCaret = false;
    update();
    if (isReadOnly() || !event->mimeData()->hasText())
        return;
    m_model.moveCaret(indexAt(event->position().toPoint()), false);
    m_model.insert(event->mimeData()->text());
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
// answers about places (to the mouse, an input method, a screen reader) is right before a paint;
// an input method is told at once, so its candidate window and surrounding text follow the caret.
void LineEditor::showCaret()
{
    updateView();
    m_caretShown = true;
    const int period = QGuiApplication::styleHints()->cursorFlashTime() / 2;
    if (hasFocus() && period > 0)
        m_blink.start(period, this);
    else
        m_blink.stop();
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
    update();
}

} // namespace velmo
