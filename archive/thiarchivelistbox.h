#pragma once

#include "archive/archiveitemdelegate.h"
#include "archive/archivemodel.h"
#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"
#include "elements/core/valuepoint.h"

#include <QPointer>

class QWidget;

namespace velmo {

class ArchiveListView;

/// The archive's sorted list box, at (0, 0), 275×70, inside the panel's frame.
class THIArchiveListBox
{
public:
    /// The list, made as a child of `frame`.
    explicit THIArchiveListBox(QWidget *frame);
    ~THIArchiveListBox();
    THIArchiveListBox(const THIArchiveListBox &) = delete;
    THIArchiveListBox &operator=(const THIArchiveListBox &) = delete;

    /// Inserts the value's text at its sorted place; the selected entry stays selected.
    InputPoint add {[this](const TData &value) {
        onAdd(value);
    }};
    /// Removes every entry; none is selected afterwards.
    InputPoint clear {[this](const TData &) {
        m_model.clear();
    }};
    /// A mouse button went down over the list: 0 left, 1 right, 2 middle.
    OutputPoint mousePressed;
    /// The selected entry's text, or the empty value when no entry is selected.
    ValuePoint selectedEntry {[this] {
        return selectedText();
    }};

    /// The list view, for the panel's owner and for tests.
    ArchiveListView *view() const;
    /// The entries in list order.
    const ArchiveModel &model() const { return m_model; }

private:
    void onAdd(const TData &value);
    TData selectedText() const;

    ArchiveModel m_model;
    ArchiveItemDelegate m_delegate;
    // Guarded, because the host may already have deleted its children when the graph goes.
    QPointer<ArchiveListView> m_view;
};

} // namespace velmo
