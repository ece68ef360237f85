// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archiveaccessible.h"

#include "archive/archivelistview.h"

#include <QItemSelectionModel>

namespace velmo {

namespace {

// Presents the archive list to assistive technology as a list of row items. Qt calls the installed
// factory with a class name, and the list interface it returns makes row interfaces on first
// request, registers them in Qt's accessibility cache and remembers their ids by row number. A row
// stores just the view and its number, and reads text, place and state from the live view and
// model. The model can shrink under it, so a row checks its validity before each such read.
QAccessibleInterface *makeArchiveAccessible(const QString &className, QObject *object)
{
    // Qt also tries the names of an object's base classes, so a subclass of ArchiveListView gets
    // this interface too.
    if (className == QLatin1String(ArchiveListView::staticMetaObject.className()))
        return new ArchiveListAccessible(static_cast<ArchiveListView *>(object));
    return nullptr;
}

int rowsOf(const QAbstractItemView &view)
{
    return view.model() == nullptr ? 0 : view.model()->rowCount(view.rootIndex());
}

} // namespace

ArchiveListAccessible::ArchiveListAccessible(ArchiveListView *view)
    : QAccessibleWidget(view, QAccessible::List)
{ }

ArchiveListAccessible::~ArchiveListAccessible()
{
    // Only ids are held here, so the rows are released through Qt's cache, where they would
    // otherwise stay registered after the list.
    for (const auto &[row, id] : m_rows)
        QAccessible::deleteAccessibleInterface(id);
}

void ArchiveListAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&makeArchiveAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

ArchiveListView *ArchiveListAccessible::view() const
{
    return static_cast<ArchiveListView *>(widget());
}

int ArchiveListAccessible::childCount() const
{
    return rowsOf(*view());
}

QAccessibleInterface *ArchiveListAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // After the model shrinks, m_rows may still hold numbers past the end; the range check above
    // keeps those from being handed out.
    const auto found = m_rows.find(index);
    if (found != m_rows.end())
        return QAccessible::accessibleInterface(found->second);
    // Qt's cache owns the row from here and frees it when asked to (in our destructor).
    auto *row = new ArchiveRowAccessible(view(), index);
    m_rows.emplace(index, QAccessible::registerAccessibleInterface(row));
    return row;
}

int ArchiveListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // A null or foreign child fails the cast, and a row of another archive list fails the parent
    // comparison; both give -1.
    const auto *row = dynamic_cast<const ArchiveRowAccessible *>(child);
    if (row == nullptr || !row->isValid() || row->parent() != this)
        return -1;
    return row->row();
}

QAccessibleInterface *ArchiveListAccessible::childAt(int x, int y) const
{
    const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? child(index.row()) : nullptr;
}

QAccessibleInterface *ArchiveListAccessible::focusChild() const
{
    const QModelIndex current = view()->currentIndex();
    if (!view()->hasFocus() || !current.isValid())
        return nullptr;
    return child(current.row());
}

ArchiveRowAccessible::ArchiveRowAccessible(ArchiveListView *view, int row)
    : m_view(view)
    , m_row(row)
{ }

bool ArchiveRowAccessible::isValid() const
{
    // The QPointer becomes null when the view is destroyed, so a row that a client still holds
    // turns invalid instead of reaching a dead view.
    return m_view != nullptr && m_row < rowsOf(*m_view);
}

QWindow *ArchiveRowAccessible::window() const
{
    return m_view == nullptr ? nullptr : m_view->window()->windowHandle();
}

QAccessibleInterface *ArchiveRowAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_view.data());
}

QString ArchiveRowAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Name || !isValid())
        return {};
    return m_view->model()->index(m_row, 0, m_view->rootIndex()).data().toString();
}

QRect ArchiveRowAccessible::rect() const
{
    if (!isValid())
        return {};
    // visualRect counts from the viewport's corner and is not clipped, so a row scrolled away gets
    // a place outside the list.
    const QRect place = m_view->visualRect(m_view->model()->index(m_row, 0, m_view->rootIndex()));
    return QRect(m_view->viewport()->mapToGlobal(place.topLeft()), place.size());
}

QAccessible::State ArchiveRowAccessible::state() const
{
    QAccessible::State state;
    state.selectable = true;
    state.focusable = true;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    const QModelIndex index = m_view->model()->index(m_row, 0, m_view->rootIndex());
    const QItemSelectionModel *selection = m_view->selectionModel();
    state.selected = selection != nullptr && selection->isSelected(index);
    state.focused = m_view->hasFocus() && m_view->currentIndex() == index;
    if (!m_view->viewport()->rect().intersects(m_view->visualRect(index))) {
        state.invisible = true;
        state.offscreen = true;
    }
    return state;
}

} // namespace velmo
