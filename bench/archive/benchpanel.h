// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/thimultielement.h"

#include <QWidget>

#include <string>
#include <vector>

namespace velmo {
class ArchiveListView;
}

namespace velmo::bench {

/// The archive panel in its container on a shown host window, with the event gate open, as the
/// main window holds it.
class BenchPanel
{
public:
    BenchPanel();
    ~BenchPanel();

    /// Adds `equality` through the container's add input.
    void add(const std::string &equality);
    /// Lets the list lay itself out and paint, as the event loop would after an insertion.
    void settle();
    /// The number of entries.
    int size() const;
    /// Whether the entries are in the archive's order (checked outside the timed loops).
    bool isSorted() const;
    /// The list view, as assistive technology finds it.
    ArchiveListView &view();

private:
    QWidget m_host;
    THIMultiElement m_container;
};

} // namespace velmo::bench
