#include "elements/widgets/qtservices.h"

#include "elements/core/services.h"
#include "elements/widgets/qtmessageboxservice.h"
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
    Services::setMessageBox(&messageBox);
    Services::setScreen(&screen);
    Services::setSettings(&settings);
    Services::setShell(&shell);
}

} // namespace velmo
