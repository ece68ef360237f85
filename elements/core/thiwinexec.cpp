// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/core/thiwinexec.h"

#include "elements/core/services.h"

#include <utility>

namespace velmo {

THIWinExec::THIWinExec(std::string address)
    : m_address(std::move(address))
{ }

void THIWinExec::onRun()
{
    // A browser that is missing or refuses is the system's business: the user sees no message.
    static_cast<void>(Services::shell().openUrl(m_address));
}

} // namespace velmo
