// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/recordingshell.h"

namespace velmo {

// Notes the address before testing its prefix, so the answer never affects what is recorded.
bool RecordingShell::openUrl(const std::string &address)
{
    m_requested.push_back(address);
    return address.starts_with("http://") || address.starts_with("https://");
}

} // namespace velmo
