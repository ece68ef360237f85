// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace velmo {

/// Which window owns a message box.
enum class MessageOwner {
    None,         ///< no owner, e.g. the information box shown before any window exists
    MainWindow,   ///< the application's main window
    ActiveWindow, ///< whichever window of the application is active
};

/// Modal message boxes with one OK button and no icon.
class MessageBoxService
{
public:
    virtual ~MessageBoxService() = default;
    /// Shows the box and returns when the user has closed it. Texts are UTF-8; "\r\n" in `text`
    /// is a line break.
    virtual void show(MessageOwner owner, const std::string &caption, const std::string &text) = 0;
};

} // namespace velmo
