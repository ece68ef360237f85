// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/messageboxservice.h"

#include <string>
#include <vector>

namespace velmo {

/// A message box that records each box instead of showing it; "closing" is immediate.
class RecordingMessageBox final : public MessageBoxService
{
public:
    /// One box as it would have been shown.
    struct Shown
    {
        MessageOwner owner = MessageOwner::None;
        std::string caption;
        std::string text;
    };

    void show(MessageOwner owner, const std::string &caption, const std::string &text) override;

    /// Every box shown, oldest first.
    const std::vector<Shown> &shown() const { return m_shown; }

private:
    std::vector<Shown> m_shown;
};

} // namespace velmo
