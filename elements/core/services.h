// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/clipboardservice.h"
#include "elements/core/filedialogservice.h"
#include "elements/core/messageboxservice.h"
#include "elements/core/popupmenuservice.h"
#include "elements/core/screenservice.h"
#include "elements/core/settingsservice.h"
#include "elements/core/shellservice.h"

namespace velmo {

/// Process-wide place of the system services. The program installs the Qt implementations at
/// start-up; tests install recording fakes. Until one is installed (or after installing null) a
/// silent stand-in answers: boxes return at once, menus are dismissed, the clipboard ignores text,
/// settings read empty and refuse writes, nothing opens, the screen is 0×0 and file dialogs are
/// cancelled.
/// Installed services are not owned and must outlive their use.
class Services
{
public:
    Services() = delete;

    /// Message boxes.
    static MessageBoxService &messageBox();
    /// Popup menus.
    static PopupMenuService &popupMenu();
    /// The clipboard.
    static ClipboardService &clipboard();
    /// The settings store.
    static SettingsService &settings();
    /// The shell "open" operation.
    static ShellService &shell();
    /// The screen size.
    static ScreenService &screen();
    /// File dialogs.
    static FileDialogService &fileDialog();

    /// Installs `service`; null restores the silent stand-in. Returns the one installed before.
    static MessageBoxService *setMessageBox(MessageBoxService *service);
    /// Installs `service`; null restores the silent stand-in. Returns the one installed before.
    static PopupMenuService *setPopupMenu(PopupMenuService *service);
    /// Installs `service`; null restores the silent stand-in. Returns the one installed before.
    static ClipboardService *setClipboard(ClipboardService *service);
    /// Installs `service`; null restores the silent stand-in. Returns the one installed before.
    static SettingsService *setSettings(SettingsService *service);
    /// Installs `service`; null restores the silent stand-in. Returns the one installed before.
    static ShellService *setShell(ShellService *service);
    /// Installs `service`; null restores the silent stand-in. Returns the one installed before.
    static ScreenService *setScreen(ScreenService *service);
    /// Installs `service`; null restores the silent stand-in. Returns the one installed before.
    static FileDialogService *setFileDialog(FileDialogService *service);
};

} // namespace velmo
