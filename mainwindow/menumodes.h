// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mainwindow/mainmenutable.h"

#include <vector>

namespace velmo {

struct ChildContainers;
class ElementOwner;
struct MainWindowControls;
class THICase;
class THIConstant;
class THIHub;
class THIKeptArchive;
class THIMainForm;
class THIPopupMenu;
class THISettingsValue;

/// The main menu, the view and float modes, and the two settings that carry them over a restart.
class MenuAndModes
{
public:
    explicit MenuAndModes(ElementOwner &graph);

    /// Wires the menu and the modes to the form, its float buttons, the containers the menu
    /// opens or clears and the kept archive it turns on, off or saves.
    void wire(THIMainForm &form, const MainWindowControls &controls,
              const ChildContainers &containers, THIKeptArchive &keptArchive);

    THIPopupMenu *mainMenu = nullptr;
    /// Reads the saved view and float settings and applies them.
    THIHub *savedSettings = nullptr;

private:
    THIHub *m_menuDispatcher = nullptr;
    THIHub *m_normalView = nullptr;
    THIHub *m_liteView = nullptr;
    THIHub *m_floatOn = nullptr;
    THIHub *m_floatOff = nullptr;
    /// One menu command: its row of the dispatch table and its matcher.
    struct Command
    {
        const MenuDispatchRow &row;
        THICase &matcher;
    };

    std::vector<Command> m_commands; ///< in the dispatcher's order
    THICase *m_savedViewIsNormal = nullptr;
    THICase *m_savedViewIsLite = nullptr;
    THICase *m_savedFloatIsOn = nullptr;
    THICase *m_savedFloatIsOff = nullptr;
    THIConstant *m_normalHeight = nullptr;
    THIConstant *m_liteHeight = nullptr;
    THIConstant *m_alwaysOnTop = nullptr;
    THIConstant *m_normalOrder = nullptr;
    THISettingsValue *m_savedView = nullptr;
    THISettingsValue *m_savedFloat = nullptr;
    THISettingsValue *m_savedFloatAgain = nullptr;
    THISettingsValue *m_viewWriterNormal = nullptr;
    THISettingsValue *m_viewWriterLite = nullptr;
    THISettingsValue *m_floatWriterOn = nullptr;
    THISettingsValue *m_floatWriterOff = nullptr;
};

} // namespace velmo
