// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/archive/benchpanel.h"

#include "archive/archivepanel.h"
#include "archive/archiveports.h"
#include "archive/thiarchivelistbox.h"
#include "elements/core/eventgate.h"

#include <QCoreApplication>

namespace velmo::bench {

// Feeds equalities to a real archive panel through its container's add input, then reads the
// outcome straight from the panel's model. The host must exist before the container, whose factory
// takes its address. The event gate is opened before the first equality is added and closed again
// on destruction.
BenchPanel::BenchPanel()
    : m_container(portCountsOf<ArchivePorts>(), ArchivePanel::factory(&m_host))
{
    m_host.resize(300, 300);
    m_container.createChild();
    m_host.show();
    EventGate::open();
    settle();
}

BenchPanel::~BenchPanel()
{
    EventGate::close();
}

void BenchPanel::add(const std::string &equality)
{
    m_container.input(ArchivePorts::add)(TData(equality));
}

void BenchPanel::settle()
{
    QCoreApplication::processEvents();
}

int BenchPanel::size() const
{
    // The cast is unchecked; it holds because the container's factory makes an ArchivePanel.
    const auto *panel = static_cast<const ArchivePanel *>(m_container.child());
    return panel->list().entries().rowCount();
}

bool BenchPanel::isSorted() const
{
    const auto *panel = static_cast<const ArchivePanel *>(m_container.child());
    const ArchiveModel &model = panel->list().entries();
    for (int row = 1; row < model.rowCount(); ++row) {
        // Only a strictly greater predecessor fails, so duplicates pass, as do lists of no or one
        // row.
        if (model.collator().compare(model.text(row - 1), model.text(row)) > 0)
            return false;
    }
    return true;
}

ArchiveListView &BenchPanel::view()
{
    auto *panel = static_cast<ArchivePanel *>(m_container.child());
    return *panel->list().view();
}

} // namespace velmo::bench
