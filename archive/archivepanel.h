// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/tclassmultibase.h"
#include "elements/core/thimultielement.h"

class QWidget;

namespace velmo {

class THIArchiveListBox;

/// The archive panel: the sorted list of equalities on the main window and its popup menu.
/// Its container's ports are `ArchivePorts`: add and clear in, the left and right sides of a
/// chosen equality out, both meant for the main window's line writer.
class ArchivePanel : public TClassMultiBase
{
public:
    /// The panel held by `container`, placed on `host`, the main window's client area.
    ArchivePanel(THIMultiElement &container, QWidget *host);

    /// How the main graph's container builds the panel on `host`.
    static THIMultiElement::ChildFactory factory(QWidget *host);

    /// The list box.
    THIArchiveListBox &list() const { return *m_list; }

private:
    THIArchiveListBox *m_list = nullptr;
};

} // namespace velmo
