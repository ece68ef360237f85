// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/thiedit.h"

#include "elements/widgets/tooltipcontroller.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

#include <limits>

namespace velmo {

namespace {

// Qt's line edit records one undo step per pasted character, which makes a long paste take a
// noticeable time; from this length on a paste goes in as one whole text, without an undo step.
constexpr qsizetype kLongPaste = 10'000;

} // namespace

QAction *THIEdit::pasteAction(const QMenu &menu)
{
    // The standard menu names its items only by their (translated) captions, shortcut after a tab.
    const QString caption = QLineEdit::tr("&Paste");
    for (QAction *action : menu.actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == caption)
            return action;
    }
    return nullptr;
}

THIEdit::THIEdit(QWidget *parent, const QRect &geometry, const QString &initialText,
                 const QString &hint)
    : QLineEdit(initialText, parent)
{
    setGeometry(geometry);
    // A text of any length is kept whole: Qt's default limit would cut a pasted text silently.
    setMaxLength(std::numeric_limits<int>::max());
    QPalette colours = palette();
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    ToolTipController::attach(this, hint);
    // Connected only now, so the initial text is not reported as a change.
    connect(this, &QLineEdit::textChanged, this, &THIEdit::raiseChange);
}

void THIEdit::writeText(const TData &value)
{
    const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
    const QString newText = QString::fromStdString(value.toText());
    // QLineEdit reports only real changes, but a write is a change event even when the text is
    // the same.
    const bool same = newText == text();
    setText(newText);
    setCursorPosition(qMin(caret, static_cast<int>(text().size())));
    if (same)
        raiseChange();
}

void THIEdit::pasteText()
{
    const QString pasted = QGuiApplication::clipboard()->text();
    if (pasted.size() < kLongPaste || isReadOnly()) {
        paste();
        return;
    }
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int replaced = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
    setText(text().replace(start, replaced, pasted));
    setCursorPosition(start + static_cast<int>(pasted.size()));
}

void THIEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteText();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void THIEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    if (QAction *paste = pasteAction(*menu)) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, &THIEdit::pasteText);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void THIEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // A popup menu takes the keyboard only while it runs; the box keeps the focus meanwhile.
    if (event->reason() != Qt::PopupFocusReason)
        focusGained.fire(TData());
}

void THIEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        focusLost.fire(TData());
}

void THIEdit::raiseChange()
{
    changed.fire(TData(text().toStdString()));
}

} // namespace velmo
