// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/thiedit.h"

#include "elements/widgets/fontsetup.h"
#include "elements/widgets/tooltipcontroller.h"

#include <QAction>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>

namespace velmo {

QAction *THIEdit::pasteAction(const QMenu &menu)
{
    // The menu names its items only by their (translated) captions, shortcut after a tab.
    const QString caption = QLineEdit::tr("&Paste");
    for (QAction *action : menu.actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == caption)
            return action;
    }
    return nullptr;
}

THIEdit::THIEdit(QWidget *parent, const QRect &geometry, const QString &initialText,
                 const QString &hint)
    : LineEditor(initialText, parent)
{
    setGeometry(geometry);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    ToolTipController::attach(this, hint);
    // Connected only now, so the initial text is not reported as a change.
    connect(this, &LineEditor::textChanged, this, &THIEdit::raiseChange);
    connect(this, &LineEditor::cursorPositionChanged, this, [this] { m_placeOnLeaving = -1; });
}

void THIEdit::writeText(const TData &value)
{
    int caret = hasSelectedText() ? selectionStart() : cursorPosition();
    if (!hasFocus() && m_placeOnLeaving >= 0)
        caret = m_placeOnLeaving;
    const QString newText = QString::fromStdString(value.toText());
    // The box reports only real changes, but a write is a change event even when the text is
    // the same.
    const bool same = newText == text();
    replaceText(newText, caret);
    if (same)
        raiseChange();
}

void THIEdit::focusInEvent(QFocusEvent *event)
{
    m_placeOnLeaving = -1;
    LineEditor::focusInEvent(event);
    // A popup menu takes the keyboard only while it runs; the box keeps the focus meanwhile.
    if (event->reason() != Qt::PopupFocusReason)
        focusGained.fire(TData());
}

void THIEdit::prepareFont() const
{
    ensureCalculatorFonts();
}

void THIEdit::focusOutEvent(QFocusEvent *event)
{
    const int place = hasSelectedText() ? selectionStart() : -1;
    LineEditor::focusOutEvent(event);
    if (!hasSelectedText())
        m_placeOnLeaving = place;
    if (event->reason() != Qt::PopupFocusReason)
        focusLost.fire(TData());
}

void THIEdit::raiseChange()
{
    changed.fire(TData(text().toStdString()));
}

} // namespace velmo
