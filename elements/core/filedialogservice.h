// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace velmo {

/// The system's file dialogs, run modally over the main window.
class FileDialogService
{
public:
    virtual ~FileDialogService() = default;
    /// Asks where to save a file, offering `suggestedName` in the user's home folder; returns the
    /// chosen path (UTF-8), or nothing when the user cancelled. Texts are UTF-8.
    virtual std::optional<std::string> askSavePath(const std::string &caption,
                                                   const std::string &suggestedName) = 0;
};

} // namespace velmo
