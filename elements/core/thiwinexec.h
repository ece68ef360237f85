// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/inputpoint.h"

#include <string>

namespace velmo {

/// Opener of a fixed address: `run` asks the system shell to open it, whatever value comes with
/// the event. Whether the shell opened it is not examined; a refusal shows nothing.
class THIWinExec
{
public:
    /// An opener of `address`.
    explicit THIWinExec(std::string address);

    /// Opens the address.
    InputPoint run {[this](const TData &) {
        onRun();
    }};

    /// The address it opens.
    const std::string &address() const { return m_address; }

private:
    void onRun();

    std::string m_address;
};

} // namespace velmo
