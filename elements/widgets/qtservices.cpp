// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/qtservices.h"

#include "elements/core/services.h"
#include "elements/widgets/qtclipboard.h"
#include "elements/widgets/qtfiledialogservice.h"
#include "elements/widgets/qtmessageboxservice.h"
#include "elements/widgets/qtpopupmenu.h"
#include "elements/widgets/qtscreenservice.h"
#include "elements/widgets/qtsettingsservice.h"
#include "elements/widgets/qtshellservice.h"

namespace velmo {

void installQtServices()
{
    static QtMessageBoxService messageBox;
    static QtScreenService screen;
    static QtSettingsService settings;
    static QtShellService shell;
    static QtFileDialogService fileDialog;
    Services::setMessageBox(&messageBox);
    Services::setScreen(&screen);
    Services::setSettings(&settings);
    Services::setShell(&shell);
    Services::setFileDialog(&fileDialog);
    // The menu style is a QStyle, which must not outlive the application object: made once and
    // kept for the life of the process instead of being destroyed after main() returns.
    static QtPopupMenu *const popupMenu = new QtPopupMenu;
    static QtClipboard clipboard;
    Services::setPopupMenu(popupMenu);
    Services::setClipboard(&clipboard);
}

} // namespace velmo
