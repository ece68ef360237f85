// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archivelistview.h"

#include "archive/archiveaccessible.h"
#include "archive/archiveitemdelegate.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace velmo {

namespace {

// Draws and navigates a list of equally high rows by arithmetic alone. The vertical scroll bar's
// value is the number of the top row, and it is the one piece of scrolling state: painting, hit
// testing, cursor movement and selection all convert between rows and pixels through it. The bar's
// range therefore has to be brought up to date after the row count or the height changes and
// before a scroll position is set. Mouse presses take a separate path, which reports a button
// number and lets the base class see just the left button.
constexpr int kRowHeight = ArchiveItemDelegate::kRowHeight;

int buttonIndex(Qt::MouseButton button)
{
    // The numbers are the ones buttonPressed promises; -1 marks a button that is not reported.
    switch (button) {
    case Qt::LeftButton:
        return 0;
    case Qt::RightButton:
        return 1;
    case Qt::MiddleButton:
        return 2;
    default:
        return -1;
    }
}

} // namespace

ArchiveListView::ArchiveListView(QWidget *parent)
    : QAbstractItemView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Per-item scrolling makes one unit of the bar one row, which firstVisibleRow and
    // updateGeometries rely on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setFrameShape(QFrame::NoFrame);
    // The popup is opened by the panel on the press; no context-menu event may open another.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // The viewport is a widget with a policy of its own, so setting the policy on the view alone
    // would not cover it.
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    // The factory has to be installed before Qt first asks for this view's interface.
    ArchiveListAccessible::install();
}

int ArchiveListView::selectedRow() const
{
    if (selectionModel() == nullptr)
        return -1;
    // Single selection leaves at most one row here, so the first is the whole answer.
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

QRect ArchiveListView::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.parent() != rootIndex())
        return {};
    // The result is not clipped: with row 12 at the top, row 9 lies at y = -60. Callers that need
    // the visible part intersect it with the viewport.
    return {0, (index.row() - firstVisibleRow()) * kRowHeight, viewport()->width(), kRowHeight};
}

void ArchiveListView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    // The scroll range must count rows added since the last pass of the event loop.
    executeDelayedItemsLayout();
    // The bar clamps each value set below to its range, so targets before the first row or past
    // the last full page need no check. With 5 whole rows, putting row 12 at the bottom sets 12 -
    // 5 + 1 = 8, which shows rows 8 to 12.
    const int row = index.row();
    const int first = firstVisibleRow();
    const int whole = wholeRowsVisible();
    QScrollBar *bar = verticalScrollBar();
    switch (hint) {
    case PositionAtTop:
        bar->setValue(row);
        break;
    case PositionAtBottom:
        bar->setValue(row - whole + 1);
        break;
    case PositionAtCenter:
        bar->setValue(row - whole / 2);
        break;
    case EnsureVisible:
        // A row already wholly in view leaves the bar alone. A row cut off at the lower edge
        // counts as out of view and is scrolled up until it fits.
        if (row < first)
            bar->setValue(row);
        else if (row >= first + whole)
            bar->setValue(row - whole + 1);
        break;
    }
}

QModelIndex ArchiveListView::indexAt(const QPoint &point) const
{
    // Negative heights must be refused first, because integer division rounds towards zero: y = -5
    // would give 0 and hit the top row.
    if (point.y() < 0 || point.x() < 0 || point.x() >= viewport()->width())
        return {};
    // With row 10 at the top, y = 45 gives 10 + 2 = 12. A point below the last row gives an
    // invalid index through indexOfRow.
    return indexOfRow(firstVisibleRow() + point.y() / kRowHeight);
}

QModelIndex ArchiveListView::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const int count = rowCount();
    if (count == 0)
        return {};
    const QModelIndex current = currentIndex();
    // With no current row yet, whichever key is pressed starts at the first row.
    if (!current.isValid())
        return indexOfRow(0);
    int row = current.row();
    switch (action) {
    case MoveUp:
    case MovePrevious:
        --row;
        break;
    case MoveDown:
    case MoveNext:
        ++row;
        break;
    case MovePageUp:
        row -= wholeRowsVisible();
        break;
    case MovePageDown:
        row += wholeRowsVisible();
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = count - 1;
        break;
    case MoveLeft:
    case MoveRight:
        break;
    }
    // Clamping makes a page step near either end stop at the end row instead of returning no
    // index.
    return indexOfRow(std::clamp(row, 0, count - 1));
}

int ArchiveListView::horizontalOffset() const
{
    return 0;
}

int ArchiveListView::verticalOffset() const
{
    return firstVisibleRow() * kRowHeight;
}

bool ArchiveListView::isIndexHidden(const QModelIndex &) const
{
    return false;
}

void ArchiveListView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    const int count = rowCount();
    if (count == 0)
        return;
    const QRect area = rect.normalized();
    const int first = firstVisibleRow();
    // The rectangle is in viewport pixels, so the top row is added. Clamping keeps both ends
    // valid, since a rectangle may reach past the last row.
    const int top = std::clamp(first + area.top() / kRowHeight, 0, count - 1);
    const int bottom = std::clamp(first + area.bottom() / kRowHeight, 0, count - 1);
    selectionModel()->select(QItemSelection(indexOfRow(top), indexOfRow(bottom)), command);
}

QRegion ArchiveListView::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    const QRect shown = viewport()->rect();
    for (const QItemSelectionRange &range : selection) {
        // Rows of a range are adjacent, so the rectangle around its first and last row covers them
        // all, however long the range is.
        const QRect top = visualRect(indexOfRow(range.top()));
        const QRect bottom = visualRect(indexOfRow(range.bottom()));
        region += top.united(bottom).intersected(shown);
    }
    return region;
}

void ArchiveListView::updateGeometries()
{
    QScrollBar *bar = verticalScrollBar();
    bar->setSingleStep(1);
    bar->setPageStep(wholeRowsVisible());
    // The largest value is the top row of the last full page: 12 rows with 5 whole ones give 7,
    // showing rows 7 to 11. A list that fits entirely gets the range 0 to 0.
    bar->setRange(0, std::max(0, rowCount() - wholeRowsVisible()));
    QAbstractItemView::updateGeometries();
}

void ArchiveListView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
    // Insertions made before the event loop comes round share one update of the scroll bar.
    scheduleDelayedItemsLayout();
}

void ArchiveListView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QAbstractItemView::currentChanged(current, previous);
    // A screen reader reads the row the keyboard moved to; the list's children are its rows.
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        // The child number is the row number, the same index ArchiveListAccessible::child takes.
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    }
}

void ArchiveListView::scrollContentsBy(int, int)
{
    // The scroll bar counts rows, not pixels; a repaint of the few rows shown is cheap.
    viewport()->update();
}

void ArchiveListView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state;
    const int count = rowCount();
    const int first = firstVisibleRow();
    // The loop runs until a row would start below the viewport, so a partly visible last row is
    // painted too. At 110 pixels that is six rows, the sixth cut in half.
    for (int row = first; row < count && (row - first) * kRowHeight < viewport()->height(); ++row) {
        const QModelIndex index = indexOfRow(row);
        option.rect = visualRect(index);
        if (!event->rect().intersects(option.rect))
            continue;
        // The option is shared by all rows, so its state is reset each time; otherwise the
        // selected flag would carry over to the rows after it.
        option.state = state;
        if (selectionModel() != nullptr && selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

void ArchiveListView::mousePressEvent(QMouseEvent *event)
{
    // The base class moves the selection, so other buttons are kept from it. It runs before the
    // report, so receivers of a left press find the new selection in place.
    if (event->button() == Qt::LeftButton)
        QAbstractItemView::mousePressEvent(event);
    reportPress(event->button());
}

void ArchiveListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a quick double press is a press too. The view's own handling of a
    // left double press passes it on to mousePressEvent when it is not a double click on a row.
    if (event->button() == Qt::LeftButton)
        QAbstractItemView::mouseDoubleClickEvent(event);
    else
        reportPress(event->button());
}

void ArchiveListView::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class did not see the other buttons go down, so it is not told of their release
    // either.
    if (event->button() == Qt::LeftButton)
        QAbstractItemView::mouseReleaseEvent(event);
}

int ArchiveListView::rowCount() const
{
    return model() == nullptr ? 0 : model()->rowCount(rootIndex());
}

int ArchiveListView::firstVisibleRow() const
{
    return verticalScrollBar()->value();
}

int ArchiveListView::wholeRowsVisible() const
{
    // The minimum of one keeps page steps moving in a viewport lower than a single row.
    return std::max(1, viewport()->height() / kRowHeight);
}

QModelIndex ArchiveListView::indexOfRow(int row) const
{
    // Callers pass computed rows unchecked and rely on an invalid index for those out of range.
    if (model() == nullptr || row < 0 || row >= rowCount())
        return {};
    return model()->index(row, 0, rootIndex());
}

void ArchiveListView::reportPress(Qt::MouseButton button)
{
    const int index = buttonIndex(button);
    if (index >= 0)
        Q_EMIT buttonPressed(index);
}

} // namespace velmo
