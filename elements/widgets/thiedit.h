// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"
#include "elements/core/valuepoint.h"
#include "elements/widgets/lineedit/lineeditor.h"

class QMenu;

namespace velmo {

/// Single-line edit box. Every change of its text after creation raises `changed` with the whole
/// new text, whether typed, pasted or written. A text of any length is kept whole and the box
/// stays quick with it.
class THIEdit : public LineEditor
{
    Q_OBJECT

public:
    /// An edit box on `parent` at `geometry`; `initialText` raises no change event.
    THIEdit(QWidget *parent, const QRect &geometry, const QString &initialText = QString(),
            const QString &hint = QString());

    /// The paste item of the box's context menu (or of a standard line edit's), or null.
    static QAction *pasteAction(const QMenu &menu);

    /// Replaces the whole text with `value`'s text form and puts the caret back at the index where
    /// it was, or at the start of the selection there was (also when the box has since lost the
    /// focus to the button that writes), or at the end if the new text is shorter. Always raises
    /// `changed`. A screen reader hears only the stretch that differs, and where the caret is.
    void writeText(const TData &value);

    /// The text changed; carries the whole new text.
    OutputPoint changed;
    /// The box received the keyboard focus.
    OutputPoint focusGained;
    /// The box lost the keyboard focus.
    OutputPoint focusLost;
    /// `writeText` as an operation.
    InputPoint write {[this](const TData &value) {
        writeText(value);
    }};
    /// The current text.
    ValuePoint textValue {[this] {
        return TData(text().toStdString());
    }};

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void prepareFont() const override;

private:
    void raiseChange();

    // The start of the selection the focus took away when it left, where a write puts the caret
    // back while the box is without the focus and its caret has not moved since; -1 for none.
    int m_placeOnLeaving = -1;
};

} // namespace velmo
