// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/clipboardservice.h"

#include <string>
#include <vector>

namespace velmo {

/// A clipboard that keeps every text put on it.
class RecordingClipboard final : public ClipboardService
{
public:
    void setText(const std::string &text) override;

    /// What the clipboard holds now ("" when emptied or never set).
    const std::string &text() const { return m_text; }
    /// Every text put, oldest first.
    const std::vector<std::string> &history() const { return m_history; }

private:
    std::string m_text;
    std::vector<std::string> m_history;
};

} // namespace velmo
