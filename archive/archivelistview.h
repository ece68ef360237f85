// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemView>

namespace velmo {

/// The archive's list box: one column of rows, each ArchiveItemDelegate::kRowHeight pixels high,
/// scrolled a row at a time. As every row has the same height, a row's place is found by
/// arithmetic, so an insertion into a long list costs no layout pass over all rows.
///
/// Only a left click or the keyboard selects a row. Every mouse-button press is reported as a
/// button index (0 left, 1 right, 2 middle), so that the panel can open its popup on the right
/// button's press without the press moving the selection.
class ArchiveListView : public QAbstractItemView
{
    Q_OBJECT

public:
    explicit ArchiveListView(QWidget *parent = nullptr);

    /// The selected row, or -1 when no row is selected.
    int selectedRow() const;

    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;

Q_SIGNALS:
    /// A mouse button went down over the list: 0 left, 1 right, 2 middle.
    void buttonPressed(int button);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &index) const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void updateGeometries() override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void scrollContentsBy(int dx, int dy) override;

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int rowCount() const;
    /// The row shown at the top.
    int firstVisibleRow() const;
    /// How many rows fit wholly in the viewport (at least one).
    int wholeRowsVisible() const;
    QModelIndex indexOfRow(int row) const;
    void reportPress(Qt::MouseButton button);
};

} // namespace velmo
