// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/widgets/lineedit/edithistory.h"

#include <QClipboard>
#include <QList>
#include <QObject>
#include <QString>
#include <QTextLayout>

class QInputMethodEvent;
class QKeyEvent;

namespace velmo {

/// The state of a one-line editor apart from any widget: its text, caret, anchor, undo steps and
/// an input method's unfinished text, and every edit a key, a click or a caller makes of them.
/// Each edit ends in one finishing step that raises every signal whose subject changed and tells
/// a screen reader about it. Caret and anchor always lie within the text: 0 <= anchor, caret <=
/// text length; every place handed in is clamped to it.
class LineModel : public QObject
{
    Q_OBJECT

public:
    /// An input method's unfinished text, shown at the caret.
    struct Preedit
    {
        QString text;
        QList<QTextLayout::FormatRange> formats;
        qsizetype caret = 0;
        bool caretShown = true;
    };

    /// `owner` is the object a screen reader is told about (the editor widget); it owns the model.
    explicit LineModel(QObject *owner);

    const QString &text() const { return m_text; }
    qsizetype caret() const { return m_caret; }
    qsizetype anchor() const { return m_anchor; }
    bool hasSelection() const { return m_caret != m_anchor; }
    qsizetype selectionStart() const { return std::min(m_caret, m_anchor); }
    qsizetype selectionEnd() const { return std::max(m_caret, m_anchor); }
    QString selectedText() const;
    const Preedit &preedit() const { return m_preedit; }
    /// Whether the text reads from right to left: its first strong character does (Hebrew,
    /// Arabic), as the standard line edit decides its direction.
    bool isRightToLeft() const { return m_rightToLeft; }
    bool isComposing() const { return !m_preedit.text.isEmpty(); }

    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool canUndo() const { return !m_readOnly && m_history.canUndo(); }
    bool canRedo() const { return !m_readOnly && m_history.canRedo(); }

    /// Replaces the text, puts the caret at its end and forgets the undo steps.
    void setText(const QString &text);
    /// Puts `text` over the selection or at the caret, as an undo step of its own.
    void insert(const QString &text);
    /// Replaces the text with `text` as one change of the stretch that differs (the common start
    /// and end stay), puts the caret at `caret` and forgets the undo steps: a screen reader hears
    /// only what changed and where the caret ends.
    void write(const QString &text, qsizetype caret);
    void moveCaret(qsizetype place, bool extendSelection);
    void select(qsizetype anchor, qsizetype caret);
    void selectAll() { select(0, m_text.size()); }
    void deselect() { select(m_caret, m_caret); }
    /// Selects the word a double click at `index` meant.
    void selectWordAt(qsizetype index);

    void undo();
    void redo();
    void copy(QClipboard::Mode mode = QClipboard::Clipboard) const;
    void cut();
    /// Pastes the clipboard's text over the selection or at the caret, as an undo step of its own.
    void paste(QClipboard::Mode mode = QClipboard::Clipboard);
    /// Deletes the selection, or the character after the caret.
    void del();
    /// Deletes the selection, or the code point before the caret.
    void backspace();

    /// Handles an editing or moving key of the platform's standard bindings, or typed text;
    /// false when the key means nothing to a line.
    bool processKey(const QKeyEvent &event);
    /// Whether the line takes `event` itself rather than leave it to a shortcut of the window.
    bool takesShortcut(const QKeyEvent &event) const;

    /// Applies an input method's event; its positions are those of `surroundingStart()`.
    void processInputMethodEvent(const QInputMethodEvent &event);
    /// Asks the input method to finish its unfinished text, and drops what it leaves.
    void commitPreedit();
    /// The stretch of text an input method is shown: about 512 characters on each side of the
    /// caret, never cutting a surrogate pair.
    qsizetype surroundingStart() const;
    qsizetype surroundingEnd() const;

Q_SIGNALS:
    void textChanged(const QString &text);
    void cursorPositionChanged(int oldPosition, int newPosition);
    void selectionChanged();
    /// Anything shown changed: the text, caret, selection or unfinished text.
    void updated();

private:
    /// The one edit of the text: `length` characters at `start` give way to `with`, the caret
    /// after them, and the undo history records it as `kind`.
    void replace(qsizetype start, qsizetype length, const QString &with, EditHistory::Kind kind);
    void deleteSelection(EditHistory::Kind kind);
    void apply(const TextEdit &edit);
    /// Which signal comes first when both the text and the caret changed: the standard line edit
    /// reports the caret first after undo, redo and an input method's event.
    enum class Order {
        TextFirst,
        CaretFirst
    };
    void finishChange(Order order = Order::TextFirst);
    qsizetype bounded(qsizetype place) const;
    void findDirection(qsizetype changedFrom);

    QString m_text;
    qsizetype m_caret = 0;
    qsizetype m_anchor = 0;
    bool m_readOnly = false;
    EditHistory m_history;
    Preedit m_preedit;
    // The text's direction, and how far from its start it has no strong character: an edit
    // after that leaves the direction as it is, so it is found again only from the edit on.
    bool m_rightToLeft = false;
    qsizetype m_neutralPrefix = 0;

    // What the last finishing step reported, to tell what changed since.
    qsizetype m_reportedCaret = 0;
    qsizetype m_reportedAnchor = 0;
    // A screen reader is told where the caret is at the end of this change, moved or not.
    bool m_announceCaret = false;
    struct TextChange
    {
        bool pending = false;
        qsizetype start = 0;
        QString removed;
        QString inserted;
    } m_change;
};

} // namespace velmo
