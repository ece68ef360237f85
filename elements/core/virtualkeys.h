// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The Windows virtual-key codes that key-down events carry, named once for every table and graph
// that reads them. A digit key's code is its digit character ('0' to '9') and a letter key's code
// is its capital letter ('A' to 'Z'); the keypad's digits are `Numpad0 + n` and the function keys
// `F1 + n`.

namespace velmo::vk {

enum VirtualKey : int32_t {
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Shift = 16,
    Control = 17,
    Alt = 18,
    Pause = 19,
    CapsLock = 20,
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Print = 44,
    Insert = 45,
    Delete = 46,
    LeftWindows = 91,
    RightWindows = 92,
    Menu = 93,
    Numpad0 = 96,
    NumpadMultiply = 106,
    NumpadAdd = 107,
    NumpadSubtract = 109,
    NumpadDecimal = 110,
    NumpadDivide = 111,
    F1 = 112,
    NumLock = 144,
    ScrollLock = 145,
    Semicolon = 186,    ///< ";:", and Ж in the Russian layout
    Equal = 187,        ///< "=+"
    Comma = 188,        ///< ",<", and Б
    Minus = 189,        ///< "-_"
    Period = 190,       ///< ".>", and Ю
    Slash = 191,        ///< "/?"
    Grave = 192,        ///< "`~", and Ё
    BracketLeft = 219,  ///< "[{", and Х
    Backslash = 220,    ///< "\|"
    BracketRight = 221, ///< "]}", and Ъ
    Apostrophe = 222,   ///< "'\"", and Э
    IsoExtra = 226,     ///< the extra key beside left Shift on ISO keyboards
};

} // namespace velmo::vk
