// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/messageboxservice.h"

namespace velmo {

/// Message boxes as modal `QMessageBox`es with one OK button and no icon.
class QtMessageBoxService : public MessageBoxService
{
public:
    void show(MessageOwner owner, const std::string &caption, const std::string &text) override;
};

} // namespace velmo
