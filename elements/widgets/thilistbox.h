// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>

namespace velmo {

class THIBoxDrawManager;

/// Owner-drawn list box: fixed lines in the order given, one of which the user may select, each
/// painted by an item painter. It keeps exactly the height it is given, even when that cuts a line
/// in half; a vertical scroll bar appears when the lines do not fit, a horizontal one never.
class THIListBox : public QListWidget
{
    Q_OBJECT

public:
    /// A list on `parent` at `geometry` with `lines`, painted by `painter`, which must outlive it.
    THIListBox(QWidget *parent, const QRect &geometry, const QStringList &lines,
               const THIBoxDrawManager &painter);
};

} // namespace velmo
