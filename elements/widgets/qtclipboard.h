// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/clipboardservice.h"

namespace velmo {

/// The system clipboard through QGuiApplication::clipboard(), plain text only.
class QtClipboard : public ClipboardService
{
public:
    /// Puts `text` on the clipboard; the empty text empties it.
    void setText(const std::string &text) override;
};

} // namespace velmo
