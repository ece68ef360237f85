// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/menumodes.h"

#include "archive/archiveports.h"
#include "archive/thikeptarchive.h"
#include "dialogs/dialogports.h"
#include "elements/core/elementowner.h"
#include "elements/core/link.h"
#include "elements/core/thicase.h"
#include "elements/core/thiconstant.h"
#include "elements/core/thihub.h"
#include "elements/core/thimultielement.h"
#include "elements/core/thipopupmenu.h"
#include "elements/core/thisettingsvalue.h"
#include "elements/widgets/thiimgbtn.h"
#include "elements/widgets/thimainform.h"
#include "elements/widgets/windowsystem.h"
#include "mainwindow/childcontainers.h"
#include "mainwindow/mainmenutable.h"
#include "mainwindow/savedsettings.h"
#include "mainwindow/windowcontrols.h"
#include "resources/skinlayout.h"

namespace velmo {

namespace {

using savedsettings::kFloatKey;
using savedsettings::kValueName;
using savedsettings::kViewKey;
constexpr const char *kFloatOnText = savedsettings::kOnText;
constexpr const char *kFloatOffText = savedsettings::kOffText;

// Float mode on and off: which button is in front, the window order, then the saved setting.
enum FloatStep {
    showButton,
    setOrder,
    saveFloat,
    floatSteps
};
// A view: the height, then the saved setting.
enum ViewStep {
    setHeight,
    saveView,
    viewSteps
};
// The saved settings at start: the view, then the float mode read twice.
enum SavedStep {
    applyView,
    applyFloat,
    checkFloat,
    savedSteps
};

} // namespace

MenuAndModes::MenuAndModes(ElementOwner &graph)
{
    m_menuDispatcher = &graph.make<THIHub>(1, static_cast<int>(kMenuDispatch.size()));
    m_normalView = &graph.make<THIHub>(1, viewSteps);
    m_liteView = &graph.make<THIHub>(1, viewSteps);
    m_floatOn = &graph.make<THIHub>(1, floatSteps);
    m_floatOff = &graph.make<THIHub>(1, floatSteps);
    savedSettings = &graph.make<THIHub>(1, savedSteps);

    for (const MenuDispatchRow &row : kMenuDispatch)
        m_commands.push_back({row, graph.make<THICase>(TData(row.caption))});
    m_savedViewIsNormal = &graph.make<THICase>(TData(menucaption::kNormalView));
    m_savedViewIsLite = &graph.make<THICase>(TData(menucaption::kLiteView));
    m_savedFloatIsOn = &graph.make<THICase>(TData(kFloatOnText));
    m_savedFloatIsOff = &graph.make<THICase>(TData(kFloatOffText));

    m_normalHeight = &graph.make<THIConstant>(TData(layout::kMainWindow.height));
    m_liteHeight = &graph.make<THIConstant>(TData(layout::kLiteHeight));
    m_alwaysOnTop = &graph.make<THIConstant>(TData(1));
    m_normalOrder = &graph.make<THIConstant>(TData(0));

    m_savedView = &graph.make<THISettingsValue>(kViewKey, kValueName);
    m_savedFloat = &graph.make<THISettingsValue>(kFloatKey, kValueName);
    m_savedFloatAgain = &graph.make<THISettingsValue>(kFloatKey, kValueName);
    // The view writers store the caption that chose them, which is the view's own name.
    m_viewWriterNormal = &graph.make<THISettingsValue>(kViewKey, kValueName);
    m_viewWriterLite = &graph.make<THISettingsValue>(kViewKey, kValueName);
    m_floatWriterOn = &graph.make<THISettingsValue>(kFloatKey, kValueName, kFloatOnText);
    m_floatWriterOff = &graph.make<THISettingsValue>(kFloatKey, kValueName, kFloatOffText);

    mainMenu = &graph.make<THIPopupMenu>(mainMenuItems());
}

void MenuAndModes::wire(THIMainForm &form, const MainWindowControls &controls,
                        const ChildContainers &containers, THIKeptArchive &keptArchive)
{
    // The menu strip's click pops the menu up; the main graph wires the keypad.
    link(mainMenu->chosen, m_menuDispatcher->input(0));
    int order = 0;
    for (const Command &command : m_commands) {
        link(m_menuDispatcher->output(order++), command.matcher.check);
        OutputPoint &matched = command.matcher.matched;
        switch (command.row.command) {
        case MenuCommand::NormalView:
            link(matched, m_normalView->input(0));
            break;
        case MenuCommand::LiteView:
            link(matched, m_liteView->input(0));
            break;
        case MenuCommand::ClearArchive:
            link(matched, containers.archive->input(ArchivePorts::clear));
            break;
        case MenuCommand::OpenLegend:
            link(matched, containers.legendDialog->input(LegendDialogPorts::open));
            break;
        case MenuCommand::OpenAbout:
            link(matched, containers.aboutDialog->input(AboutDialogPorts::open));
            break;
        case MenuCommand::Exit:
            link(matched, form.closeWindow);
            break;
        case MenuCommand::OpenBaseConversion:
            link(matched, containers.baseConversionDialog->input(BaseConversionDialogPorts::open));
            break;
        case MenuCommand::KeepArchive:
            link(matched, keptArchive.toggle);
            break;
        case MenuCommand::SaveArchive:
            link(matched, keptArchive.save);
            break;
        }
    }

    link(m_normalView->output(setHeight), m_normalHeight->run);
    link(m_normalHeight->result, form.setHeight);
    link(m_normalView->output(saveView), m_viewWriterNormal->write);

    link(m_liteView->output(setHeight), m_liteHeight->run);
    link(m_liteHeight->result, form.setHeight);
    link(m_liteView->output(saveView), m_viewWriterLite->write);

    // The saved view is applied as if its item had been chosen. Only the two view captions get
    // through: whatever else the store holds must not exit or open dialogs at every start.
    link(savedSettings->output(applyView), m_savedView->read);
    link(m_savedView->result, m_savedViewIsNormal->check);
    link(m_savedViewIsNormal->matched, m_menuDispatcher->input(0));
    link(m_savedViewIsNormal->unmatched, m_savedViewIsLite->check);
    link(m_savedViewIsLite->matched, m_menuDispatcher->input(0));

    // A Wayland compositor keeps no window above the others at a client's request: the pin would
    // flip its picture and save a mode that does nothing. It is not offered there, and the saved
    // mode is neither applied nor overwritten, so a session on X11 still finds it.
    if (runsOnWayland()) {
        controls.floatOnButton->hide();
        controls.floatOffButton->hide();
        return;
    }

    // Which of the two buttons on one place is in front is all the user sees of the mode.
    link(controls.floatOnButton->clicked, m_floatOn->input(0));
    link(m_floatOn->output(showButton), controls.floatOffButton->bringToFront);
    link(m_floatOn->output(setOrder), m_alwaysOnTop->run);
    link(m_alwaysOnTop->result, form.stayOnTop);
    link(m_floatOn->output(saveFloat), m_floatWriterOn->write);

    link(controls.floatOffButton->clicked, m_floatOff->input(0));
    link(m_floatOff->output(showButton), controls.floatOnButton->bringToFront);
    link(m_floatOff->output(setOrder), m_normalOrder->run);
    link(m_normalOrder->result, form.stayOnTop);
    link(m_floatOff->output(saveFloat), m_floatWriterOff->write);

    // Anything but "yes" ends with float mode off and "no" saved. The second read sees what the
    // first step wrote; only when that write failed do both steps run, and float mode ends on.
    link(savedSettings->output(applyFloat), m_savedFloat->read);
    link(m_savedFloat->result, m_savedFloatIsOn->check);
    link(m_savedFloatIsOn->unmatched, m_floatOff->input(0));
    link(savedSettings->output(checkFloat), m_savedFloatAgain->read);
    link(m_savedFloatAgain->result, m_savedFloatIsOff->check);
    link(m_savedFloatIsOff->unmatched, m_floatOn->input(0));
}

} // namespace velmo
