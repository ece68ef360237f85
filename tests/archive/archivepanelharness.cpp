// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/archive/archivepanelharness.h"

#include "archive/archivelistview.h"
#include "archive/archivepanel.h"
#include "archive/archiveports.h"
#include "archive/thiarchivelistbox.h"
#include "elements/core/link.h"

#include <QTest>

#include <algorithm>

namespace velmo {

// Drives a real archive panel as a user and its neighbours would: data enters through the
// container's inputs, mouse events go to the list's viewport, and results are read from the
// recorders, the fakes and the list's model. The child is created first because view() reaches the
// list through it, and the outputs are linked before a test can send anything.
ArchivePanelHarness::ArchivePanelHarness()
    : m_container(portCountsOf<ArchivePorts>(), ArchivePanel::factory(&m_host))
{
    m_host.resize(300, 300);
    m_container.createChild();
    link(m_container.output(ArchivePorts::leftSide), left.input);
    link(m_container.output(ArchivePorts::rightSide), right.input);
    m_host.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&m_host));
}

void ArchivePanelHarness::add(const std::string &equality)
{
    m_container.input(ArchivePorts::add)(TData(equality));
}

void ArchivePanelHarness::clear()
{
    m_container.input(ArchivePorts::clear)(TData());
}

void ArchivePanelHarness::clickRow(int row)
{
    pressOn(row, Qt::LeftButton);
}

void ArchivePanelHarness::pressOn(int row, Qt::MouseButton button)
{
    const QPoint at = centreOf(row);
    QTest::mousePress(view().viewport(), button, {}, at);
    QTest::mouseRelease(view().viewport(), button, {}, at);
}

void ArchivePanelHarness::chooseOver(int row, const std::string &caption)
{
    // The choice is set before the press, which opens the popup and needs the answer at once.
    popup.choose(caption);
    pressOn(row, Qt::RightButton);
}

void ArchivePanelHarness::choose(const std::string &caption)
{
    // Without a selection selectedRow() is -1, which becomes row 0.
    chooseOver(std::max(view().selectedRow(), 0), caption);
}

ArchiveListView &ArchivePanelHarness::view() const
{
    auto *panel = static_cast<ArchivePanel *>(m_container.child());
    return *panel->list().view();
}

QPoint ArchivePanelHarness::centreOf(int row) const
{
    const QModelIndex index = view().model()->index(row, 0);
    // Scrolling comes first, since visualRect() depends on the scroll position and a press must
    // land inside the viewport.
    view().scrollTo(index);
    return view().visualRect(index).center();
}

std::vector<std::string> ArchivePanelHarness::rows() const
{
    std::vector<std::string> texts;
    const QAbstractItemModel *model = view().model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts.push_back(model->index(row, 0).data().toString().toStdString());
    return texts;
}

std::string ArchivePanelHarness::selected() const
{
    const int row = view().selectedRow();
    return row < 0 ? std::string() : rows()[static_cast<std::size_t>(row)];
}

} // namespace velmo
