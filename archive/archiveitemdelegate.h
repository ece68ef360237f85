// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

namespace velmo {

/// Paints the archive's rows: 20 pixels high, the text on one line in the list's font, a white
/// row when unselected, and a teal-framed gradient behind the selected one.
class ArchiveItemDelegate : public QStyledItemDelegate
{
public:
    /// The height of every row.
    static constexpr int kRowHeight = 20;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace velmo
