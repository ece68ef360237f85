// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace velmo {

/// The Windows virtual-key code of the physical key with X11 keycode `keycode` (evdev keycode + 8,
/// as X servers and Wayland compositors number keys), or 0 for a key the calculator has no code
/// for. The keycode names a position on the keyboard, so the layout in use does not matter.
int virtualKeyFromX11Keycode(uint32_t keycode);

/// The Windows virtual-key code for a `Qt::Key`, for platforms whose key events carry no physical
/// key. `keypad` tells keys of the numeric keypad apart. Shifted US symbols map to the key that
/// types them, and Cyrillic letters to their key in the Russian layout, so the code still names
/// the key. 0 when there is none.
int virtualKeyFromQtKey(int qtKey, bool keypad);

} // namespace velmo
