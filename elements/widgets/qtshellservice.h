#pragma once

#include "elements/core/shellservice.h"

namespace velmo {

/// Opens web addresses with `QDesktopServices`; only http and https addresses are handed on.
class QtShellService : public ShellService
{
public:
    bool openUrl(const std::string &address) override;
};

} // namespace velmo
