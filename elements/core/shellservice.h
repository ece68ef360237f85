// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace velmo {

/// The system shell's "open" operation on web addresses and on the user guide shipped with the
/// program.
class ShellService
{
public:
    virtual ~ShellService() = default;
    /// Opens an http or https address with a host, or the file address of the shipped user guide,
    /// in the user's browser; false for any other address or when the system refused.
    virtual bool openUrl(const std::string &address) = 0;
};

} // namespace velmo
