// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/widgets/lineedit/linemodel.h"
#include "elements/widgets/lineedit/lineslice.h"

#include <QBasicTimer>
#include <QPoint>
#include <QString>
#include <QWidget>

class QMenu;
class QStyleOptionFrame;

namespace velmo {

/// A single-line text editor that stays quick with a text of any length: the text is kept whole,
/// but only the stretch in view (or around the caret) is ever laid out, where a standard line
/// edit shapes the whole text at every paint. It looks and behaves like the standard line edit:
/// its frame, caret, selection, keys, mouse, context menu, undo and redo, input methods and
/// accessible text. The text, caret, selection, undo steps and keys live in a `LineModel`; the
/// widget paints, scrolls and takes the mouse and the menu.
class LineEditor : public QWidget
{
    Q_OBJECT

public:
    explicit LineEditor(const QString &text = QString(), QWidget *parent = nullptr);
    ~LineEditor() override;

    QString text() const { return m_model.text(); }
    /// Replaces the text, puts the caret at its end and forgets the undo steps, as the standard
    /// line edit does; raises `textChanged` only when the text differs, and
    /// `cursorPositionChanged` and `selectionChanged` when they changed.
    void setText(const QString &text);
    void clear();
    /// Puts `text` over the selection or at the caret, as one undo step.
    void insert(const QString &text);
    /// Replaces the text as a program writes it: only the stretch that differs from the text
    /// before is changed, and a screen reader hears of that stretch alone and of the caret, put
    /// at `caret` (or the end); the view stays where it was while the caret is in it. Forgets the
    /// undo steps, as `setText` does.
    void replaceText(const QString &text, int caret);

    int cursorPosition() const { return static_cast<int>(m_model.caret()); }
    void setCursorPosition(int position);
    bool hasSelectedText() const { return m_model.hasSelection(); }
    QString selectedText() const;
    /// The selection's first index, or -1 without a selection.
    int selectionStart() const;
    int selectionEnd() const;
    /// Selects `length` characters from `start` (backwards when negative); the caret ends there.
    void setSelection(int start, int length);
    void selectAll();
    void deselect();

    bool isReadOnly() const { return m_model.isReadOnly(); }
    void setReadOnly(bool readOnly);

    bool isUndoAvailable() const { return m_model.canUndo(); }
    bool isRedoAvailable() const { return m_model.canRedo(); }
    void undo();
    void redo();
    void cut();
    void copy() const;
    /// Pastes the clipboard's text over the selection or at the caret, as one undo step.
    void paste();
    /// Deletes the selection, or the character after the caret.
    void del();
    /// Deletes the selection, or the character before the caret.
    void backspace();

    /// The context menu a right click shows: the standard editing items with their translated
    /// captions. Owned by the caller; its parent is this editor.
    QMenu *createStandardContextMenu();

    /// The rectangle of the character at `index` in this widget, empty when it is out of view.
    QRect characterRect(int index) const;
    /// The character index nearest to `point` (widget coordinates).
    int indexAt(QPoint point) const;
    /// The caret's rectangle in this widget.
    QRect caretRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

Q_SIGNALS:
    void textChanged(const QString &text);
    void cursorPositionChanged(int oldPosition, int newPosition);
    void selectionChanged();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void changeEvent(QEvent *event) override;
    /// Called before the editor measures or lays out its text: a subclass whose font is loaded
    /// on demand makes it available here.
    virtual void prepareFont() const { }

private:
    void showCaret();

    void initStyleOption(QStyleOptionFrame *option) const;
    QRect lineRect() const;
    bool showsFrameOnly(const QRect &contents) const;
    bool caretDrawn() const;
    LineSlice sliceAround(qsizetype index, qsizetype before, qsizetype after) const;
    LineSlice visibleSlice() const;
    qreal visibleOrigin(const LineSlice &slice) const;
    void updateView();

    LineModel m_model {this};

    // The view: its left edge is `m_viewShift` pixels right of the caret place before
    // `m_viewStart`, so it stays put while the text changes far from it.
    qsizetype m_viewStart = 0;
    qreal m_viewShift = 0;

    QBasicTimer m_blink;
    bool m_caretShown = false;
    // Text is dragged over the line: the caret shows where it would drop, focus or not.
    bool m_dropCaret = false;
    QBasicTimer m_tripleClick;
    QPoint m_tripleClickAt;
    bool m_selecting = false;
};

} // namespace velmo
