// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmo {

/// Installs the Qt message box, popup menu, clipboard, screen, settings, shell and file dialog
/// services for the whole process. Call once after the application object exists; the services
/// live until the process ends.
void installQtServices();

} // namespace velmo
