#pragma once

#include <string>

namespace velmo {

/// The system shell's "open" operation on web addresses.
class ShellService
{
public:
    virtual ~ShellService() = default;
    /// Opens an http or https address in the user's browser; false for any other address or when
    /// the system refused.
    virtual bool openUrl(const std::string &address) = 0;
};

} // namespace velmo
