#include "elements/widgets/thiedit.h"

#include "elements/widgets/tooltipcontroller.h"

#include <QFocusEvent>

#include <limits>

namespace velmo {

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
