// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmo {

class ElementOwner;
class THICase;
class THIKeptArchive;
class THIMainForm;
class THIMultiElement;
class THIPopupMenu;
class THISettingsValue;

/// The archive kept across restarts: the saved setting that turns it on at start, the kept file
/// read once the window is first drawn, and the menu's check mark.
class ArchiveKeeping
{
public:
    explicit ArchiveKeeping(ElementOwner &graph);

    /// Wires the keeper to the archive's container, the main menu and the saved setting; the kept
    /// file is read after `form` is first painted, so that the start is not held up.
    void wire(THIMainForm &form, THIPopupMenu &mainMenu, THIMultiElement &archive);

    THIKeptArchive *keeper = nullptr;
    /// Reads the saved setting and turns keeping on when it says so.
    THISettingsValue *savedSetting = nullptr;

private:
    THICase *m_savedIsOn = nullptr;
    THISettingsValue *m_writerOn = nullptr;
    THISettingsValue *m_writerOff = nullptr;
};

} // namespace velmo
