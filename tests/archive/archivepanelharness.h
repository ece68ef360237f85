// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/services.h"
#include "elements/core/thimultielement.h"
#include "tests/support/installedservice.h"
#include "tests/support/opengate.h"
#include "tests/support/recorder.h"
#include "tests/support/recordingclipboard.h"
#include "tests/support/scriptedpopupmenu.h"

#include <QWidget>

#include <string>
#include <vector>

namespace velmo {

class ArchiveListView;

/// The archive panel in its container on a shown 300×300 host, its outputs recorded, the popup
/// menu and the clipboard answered by fakes, and the event gate open.
class ArchivePanelHarness
{
public:
    ArchivePanelHarness();

    /// Adds an equality through the container's input 0.
    void add(const std::string &equality);
    /// Clears through the container's input 1.
    void clear();
    /// Left click on `row`.
    void clickRow(int row);
    /// Press and release of `button` over `row`.
    void pressOn(int row, Qt::MouseButton button);
    /// The user right-presses over `row` and chooses `caption` in the popup.
    void chooseOver(int row, const std::string &caption);
    /// The user chooses `caption` in the popup opened over the selected row (else the first).
    void choose(const std::string &caption);

    /// The list.
    ArchiveListView &view() const;
    /// The main window's stand-in.
    QWidget &host() { return m_host; }
    /// The centre of `row` in the list's viewport.
    QPoint centreOf(int row) const;
    /// The entries in list order.
    std::vector<std::string> rows() const;
    /// The selected entry, or "" when none is selected.
    std::string selected() const;

    ScriptedPopupMenu popup;
    RecordingClipboard clipboard;
    Recorder left;
    Recorder right;

private:
    InstalledService<PopupMenuService> m_installedPopup {&Services::setPopupMenu, &popup};
    InstalledService<ClipboardService> m_installedClipboard {&Services::setClipboard, &clipboard};
    OpenGate m_gate;
    QWidget m_host;
    THIMultiElement m_container;
};

} // namespace velmo
