// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/filedialogservice.h"

namespace velmo {

/// File dialogs as Qt's, owned by the main window.
class QtFileDialogService : public FileDialogService
{
public:
    std::optional<std::string> askSavePath(const std::string &caption,
                                           const std::string &suggestedName) override;
};

} // namespace velmo
