// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/services.h"

namespace velmo {

namespace {

// Silent stand-ins, answering as a system with nothing to show would.
class SilentMessageBox final : public MessageBoxService
{
public:
    void show(MessageOwner, const std::string &, const std::string &) override { }
};

class SilentPopupMenu final : public PopupMenuService
{
public:
    std::optional<MenuChoice> popupAtPointer(const std::vector<MenuItem> &) override
    {
        // The same answer as a dismissed menu, so PopupMenuElement fires nothing.
        return std::nullopt;
    }
};

class SilentClipboard final : public ClipboardService
{
public:
    void setText(const std::string &) override { }
};

class SilentSettings final : public SettingsService
{
public:
    std::string readString(const std::string &, const std::string &) override { return {}; }
    bool writeString(const std::string &, const std::string &, const std::string &) override
    {
        // Tells the caller that the value was not kept.
        return false;
    }
};

class SilentShell final : public ShellService
{
public:
    bool openUrl(const std::string &) override { return false; }
};

class SilentScreen final : public ScreenService
{
public:
    // Both members keep their default of 0, so callers must cope with an empty size.
    ScreenSize size() const override { return {}; }
};

class SilentFileDialog final : public FileDialogService
{
public:
    std::optional<std::string> askSavePath(const std::string &, const std::string &) override
    {
        // Callers take the same path as when the user cancels.
        return std::nullopt;
    }
};

// One slot per service: the installed implementation, or null for the stand-in.
template<class Service, class Silent> struct Slot
{
    Service *installed = nullptr;

    // The choice is made at each call, so a reference kept across a later set still leads to the
    // earlier service.
    Service &get()
    {
        static Silent silent;
        return installed ? *installed : silent;
    }
    Service *set(Service *service)
    {
        Service *previous = installed;
        installed = service;
        return previous;
    }
};

// The slots start out null through constant initialisation, before any dynamic initialiser runs,
// so a service installed early is not wiped out later.
Slot<MessageBoxService, SilentMessageBox> messageBoxSlot;
Slot<PopupMenuService, SilentPopupMenu> popupMenuSlot;
Slot<ClipboardService, SilentClipboard> clipboardSlot;
Slot<SettingsService, SilentSettings> settingsSlot;
Slot<ShellService, SilentShell> shellSlot;
Slot<ScreenService, SilentScreen> screenSlot;
Slot<FileDialogService, SilentFileDialog> fileDialogSlot;

} // namespace

MessageBoxService &Services::messageBox()
{
    return messageBoxSlot.get();
}

PopupMenuService &Services::popupMenu()
{
    return popupMenuSlot.get();
}

ClipboardService &Services::clipboard()
{
    return clipboardSlot.get();
}

SettingsService &Services::settings()
{
    return settingsSlot.get();
}

ShellService &Services::shell()
{
    return shellSlot.get();
}

ScreenService &Services::screen()
{
    return screenSlot.get();
}

FileDialogService &Services::fileDialog()
{
    return fileDialogSlot.get();
}

// Plain pointer swap without a lock. The caller keeps ownership of both the new service and the
// returned one, and should uninstall a service before destroying it.
MessageBoxService *Services::setMessageBox(MessageBoxService *service)
{
    return messageBoxSlot.set(service);
}

PopupMenuService *Services::setPopupMenu(PopupMenuService *service)
{
    return popupMenuSlot.set(service);
}

ClipboardService *Services::setClipboard(ClipboardService *service)
{
    return clipboardSlot.set(service);
}

SettingsService *Services::setSettings(SettingsService *service)
{
    return settingsSlot.set(service);
}

ShellService *Services::setShell(ShellService *service)
{
    return shellSlot.set(service);
}

ScreenService *Services::setScreen(ScreenService *service)
{
    return screenSlot.set(service);
}

FileDialogService *Services::setFileDialog(FileDialogService *service)
{
    return fileDialogSlot.set(service);
}

} // namespace velmo
