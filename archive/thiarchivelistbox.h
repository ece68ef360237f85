// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "archive/archiveitemdelegate.h"
#include "archive/archivemodel.h"
#include "elements/core/inputpoint.h"
#include "elements/core/outputpoint.h"
#include "elements/core/valuepoint.h"

#include "archive/archivelistview.h"

namespace velmo {

/// The list's model and delegate, made before the view that shows them and freed after it.
struct ArchiveListContents
{
    ArchiveModel m_model;
    ArchiveItemDelegate m_delegate;
};

/// The archive's sorted list box, inside the panel's frame.
class THIArchiveListBox : private ArchiveListContents, public ArchiveListView
{
public:
    /// The list, made as a child of `frame`.
    explicit THIArchiveListBox(QWidget *frame);

    /// Inserts the value's text at its sorted place; the selected entry stays selected.
    InputPoint add {[this](const TData &value) {
        onAdd(value);
    }};
    /// Removes every entry; none is selected afterwards.
    InputPoint clear {[this](const TData &) {
        m_model.clear();
    }};
    /// Fires `entry` with the text of every entry, in list order.
    InputPoint list {[this](const TData &) {
        onList();
    }};
    /// One entry's text, fired by `list`.
    OutputPoint entry;
    /// A mouse button went down over the list: 0 left, 1 right, 2 middle.
    OutputPoint mousePressed;
    /// The selected entry's text, or the empty value when no entry is selected.
    ValuePoint selectedEntry {[this] {
        return selectedText();
    }};

    /// The list view, for the panel's owner and for tests.
    ArchiveListView *view() { return this; }
    /// The entries in list order.
    const ArchiveModel &entries() const { return m_model; }

private:
    void onAdd(const TData &value);
    void onList();
    TData selectedText() const;
};

} // namespace velmo
