// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/recordingclipboard.h"

namespace velmo {

// Replaces the current text and appends it to the history, repeats included.
void RecordingClipboard::setText(const std::string &text)
{
    m_text = text;
    m_history.push_back(text);
}

} // namespace velmo
