// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/lineedit/lineeditoraccessible.h"

#include "elements/widgets/lineedit/lineeditor.h"

#include <algorithm>

namespace velmo {

namespace {

// Qt asks with the object's own class name and then with those of its base classes, so this exact
// match serves subclasses of LineEditor too.
QAccessibleInterface *lineEditorInterface(const QString &className, QObject *object)
{
    if (className != QLatin1String(LineEditor::staticMetaObject.className()))
        return nullptr;
    auto *editor = qobject_cast<LineEditor *>(object);
    return editor ? new LineEditorAccessible(editor) : nullptr;
}

} // namespace

void installLineEditorAccessibility()
{
    // Each LineEditor constructor comes through here; the static's initialiser runs only the first
    // time, so the factory is installed once.
    static const bool installed = [] {
        QAccessible::installFactory(lineEditorInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

LineEditorAccessible::LineEditorAccessible(LineEditor *editor)
    : QAccessibleWidget(editor, QAccessible::EditableText)
{ }

LineEditor *LineEditorAccessible::editor() const
{
    return static_cast<LineEditor *>(widget());
}

QString LineEditorAccessible::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Value ? editor()->text() : QAccessibleWidget::text(kind);
}

void LineEditorAccessible::setText(QAccessible::Text kind, const QString &text)
{
    // Writing the value goes through LineEditor::setText, which forgets the undo steps, whereas
    // replaceText() below leaves a step that can be undone.
    if (kind == QAccessible::Value && !editor()->isReadOnly())
        editor()->setText(text);
    else
        QAccessibleWidget::setText(kind, text);
}

QAccessible::State LineEditorAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !editor()->isReadOnly();
    state.readOnly = editor()->isReadOnly();
    state.selectableText = true;
    return state;
}

void *LineEditorAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The caller gets a void pointer, so the cast has to select the matching base subobject first;
    // a plain `this` could be the wrong address.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void LineEditorAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // Index 0 is the only selection there can be. Without one the editor answers -1 for both ends,
    // so returning here reports the range 0, 0 instead.
    if (selectionIndex != 0 || !editor()->hasSelectedText())
        return;
    *startOffset = editor()->selectionStart();
    *endOffset = editor()->selectionEnd();
}

int LineEditorAccessible::selectionCount() const
{
    return editor()->hasSelectedText() ? 1 : 0;
}

void LineEditorAccessible::addSelection(int startOffset, int endOffset)
{
    // The editor holds a single selection, so an added one replaces the one before.
    setSelection(0, startOffset, endOffset);
}

void LineEditorAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        editor()->deselect();
}

void LineEditorAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // A reversed range gives a negative length, which selects backwards: 8 to 3 becomes length -5
    // and leaves the caret at 3.
    if (selectionIndex == 0)
        editor()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditorAccessible::cursorPosition() const
{
    return editor()->cursorPosition();
}

void LineEditorAccessible::setCursorPosition(int position)
{
    editor()->setCursorPosition(position);
}

QString LineEditorAccessible::text(int startOffset, int endOffset) const
{
    // QString::mid takes a length of -1 as the rest of the text, so a reversed range such as 5 to
    // 4 must be caught here.
    if (startOffset > endOffset)
        return QString();
    return editor()->text().mid(startOffset, endOffset - startOffset);
}

int LineEditorAccessible::characterCount() const
{
    return static_cast<int>(editor()->text().size());
}

QRect LineEditorAccessible::characterRect(int offset) const
{
    const QRect place = editor()->characterRect(offset);
    // An empty rectangle means the character is out of view and is passed on as it is; others move
    // to screen coordinates.
    return place.isEmpty() ? place : place.translated(editor()->mapToGlobal(QPoint(0, 0)));
}

int LineEditorAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = editor()->mapFromGlobal(point);
    // indexAt() answers with the nearest character, so a point outside the widget has to be turned
    // away first.
    return editor()->rect().contains(local) ? editor()->indexAt(local) : -1;
}

void LineEditorAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The view follows the caret, so the start is visited last to be sure of being in view; the
    // caret stays there.
    editor()->setCursorPosition(endIndex);
    editor()->setCursorPosition(startIndex);
}

QString LineEditorAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void LineEditorAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void LineEditorAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void LineEditorAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    const int length = characterCount();
    startOffset = std::clamp(startOffset, 0, length);
    // The end is held at or after the start: with 10 characters, 8 to 3 becomes 8 to 8, which
    // inserts at 8 and removes nothing.
    endOffset = std::clamp(endOffset, startOffset, length);
    // insert() writes over the selection, so selecting the range first makes removal and insertion
    // one undo step.
    editor()->setSelection(startOffset, endOffset - startOffset);
    editor()->insert(text);
}

} // namespace velmo
