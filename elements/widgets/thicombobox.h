// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/outputpoint.h"
#include "elements/core/valuepoint.h"

#include <QComboBox>

class QKeyEvent;

namespace velmo {

class THIBoxDrawManager;

/// Owner-drawn drop-down list: the user can only choose one of its items, which keep the order
/// given. No item is chosen at first, and then the box shows nothing and its text is empty. The
/// selection field and the list's items are painted by an item painter. Keys pressed in the open
/// list reach the form's key-down handler as keys pressed in the box do: Enter first chooses the
/// highlighted item and closes the list, Escape first closes it.
class THIComboBox : public QComboBox
{
    Q_OBJECT

public:
    /// A box on `parent` at `geometry` with `items`, painted by `painter`, which must outlive it.
    THIComboBox(QWidget *parent, const QRect &geometry, const QStringList &items,
                const THIBoxDrawManager &painter);

    /// Raised when the user chooses an item; carries its text.
    OutputPoint chosen;
    /// The chosen item's text, or the empty string.
    ValuePoint textValue {[this] {
        return TData(currentText().toStdString());
    }};

    /// Names the box and its drop-down list for assistive technology.
    void setAccessibleNames(const QString &name);

    void showPopup() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void prepare();
    bool listKeyPressed(const QKeyEvent &key);

    const THIBoxDrawManager &m_painter;
    bool m_prepared = false;
};

} // namespace velmo
