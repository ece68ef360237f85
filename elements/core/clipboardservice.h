// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace velmo {

/// The system clipboard, plain text only.
class ClipboardService
{
public:
    virtual ~ClipboardService() = default;
    /// Puts UTF-8 `text` on the clipboard; the empty text empties it.
    virtual void setText(const std::string &text) = 0;
};

} // namespace velmo
