// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class QKeyEvent;

namespace velmo {

/// What a platform's key event tells about the key that was pressed.
struct PhysicalKey
{
    /// How `nativeCode` names the key.
    enum class Source {
        X11Keycode,        ///< an X11 keycode (xcb, Wayland)
        WindowsVirtualKey, ///< already a Windows virtual-key code
        None,              ///< no native code (macOS, offscreen): only the Qt key is known
    };

    Source source = Source::None;
    uint32_t nativeCode = 0;
    /// The `Qt::Key` the layout produced.
    int qtKey = 0;
    /// True for a key of the numeric keypad.
    bool keypad = false;
};

/// The Windows virtual-key code of `key`, taken from the physical key where the platform tells
/// it, so that a Russian layout gives the same codes as a US one; 0 when there is none.
int virtualKeyCode(const PhysicalKey &key);

/// What `event` tells about its key on the platform running now.
PhysicalKey physicalKeyOf(const QKeyEvent &event);

} // namespace velmo
