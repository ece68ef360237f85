// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/recordingmessagebox.h"

namespace velmo {

// Appends the box to the record and returns at once, so a caller never blocks.
void RecordingMessageBox::show(MessageOwner owner, const std::string &caption,
                               const std::string &text)
{
    m_shown.push_back({owner, caption, text});
}

} // namespace velmo
