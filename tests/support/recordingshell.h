// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/shellservice.h"

#include <string>
#include <vector>

namespace velmo {

/// A shell that records the addresses it was asked to open. Like the real one it accepts only
/// http and https addresses.
class RecordingShell final : public ShellService
{
public:
    bool openUrl(const std::string &address) override;

    /// Every address asked for, oldest first, refused ones included.
    const std::vector<std::string> &requested() const { return m_requested; }

private:
    std::vector<std::string> m_requested;
};

} // namespace velmo
