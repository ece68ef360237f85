// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The picture buttons of the main window's keypad, one row per button in creation order, and the
// key dispatcher's table, one row per key. Where each button sits and which pictures it shows is
// the skin layout's; what it does is here.

#include "elements/core/uitext.h"
#include "elements/core/virtualkeys.h"
#include "resources/skinlayout.h"

#include <array>
#include <cstdint>

namespace velmo {

/// What a keypad button does when clicked.
enum class KeypadAction {
    Append,             ///< append `piece` to the expression line
    Clear,              ///< empty the expression line
    OpenPower,          ///< open the power dialog
    OpenRoot,           ///< open the root dialog
    OpenExtraFunctions, ///< open the extra functions dialog
    OpenLegend,         ///< open the legend dialog
    RemoveLast,         ///< remove the line's last character
    Evaluate,           ///< evaluate the line
    OpenAbout,          ///< the about strip
    OpenMenu,           ///< the menu strip
    OpenBitOperations,  ///< open the bit operations dialog
};

/// One keypad button: its place and pictures, its name, its hint and what its click does.
struct KeypadButton
{
    layout::Button button;
    /// What a screen reader calls the button: what it types or does.
    const char *name;
    const char *hint; ///< empty: no tooltip
    KeypadAction action;
    const char *piece; ///< for Append
};

inline constexpr std::array<KeypadButton, 29> kKeypad {{
    {layout::kKeyOne, QT_TRANSLATE_NOOP("velmo", "один"), "", KeypadAction::Append, "1"},
    {layout::kKeyTwo, QT_TRANSLATE_NOOP("velmo", "два"), "", KeypadAction::Append, "2"},
    {layout::kKeyThree, QT_TRANSLATE_NOOP("velmo", "три"), "", KeypadAction::Append, "3"},
    {layout::kKeyFour, QT_TRANSLATE_NOOP("velmo", "четыре"), "", KeypadAction::Append, "4"},
    {layout::kKeyFive, QT_TRANSLATE_NOOP("velmo", "пять"), "", KeypadAction::Append, "5"},
    {layout::kKeySix, QT_TRANSLATE_NOOP("velmo", "шесть"), "", KeypadAction::Append, "6"},
    {layout::kKeySeven, QT_TRANSLATE_NOOP("velmo", "семь"), "", KeypadAction::Append, "7"},
    {layout::kKeyEight, QT_TRANSLATE_NOOP("velmo", "восемь"), "", KeypadAction::Append, "8"},
    {layout::kKeyNine, QT_TRANSLATE_NOOP("velmo", "девять"), "", KeypadAction::Append, "9"},
    {layout::kKeyZero, QT_TRANSLATE_NOOP("velmo", "ноль"), "", KeypadAction::Append, "0"},
    {layout::kKeyPlus, QT_TRANSLATE_NOOP("velmo", "плюс"), QT_TRANSLATE_NOOP("velmo", "плюс"),
     KeypadAction::Append, "+"},
    {layout::kKeyMinus, QT_TRANSLATE_NOOP("velmo", "минус"), QT_TRANSLATE_NOOP("velmo", "минус"),
     KeypadAction::Append, "-"},
    {layout::kKeyDivide, QT_TRANSLATE_NOOP("velmo", "разделить"),
     QT_TRANSLATE_NOOP("velmo", "разделить"), KeypadAction::Append, "/"},
    {layout::kKeyMultiply, QT_TRANSLATE_NOOP("velmo", "умножить"),
     QT_TRANSLATE_NOOP("velmo", "умножить"), KeypadAction::Append, "*"},
    {layout::kKeyOpenBracket, QT_TRANSLATE_NOOP("velmo", "открывающая скобка"),
     QT_TRANSLATE_NOOP("velmo", "Открывающая скобка(Shift+9)"), KeypadAction::Append, "("},
    {layout::kKeyCloseBracket, QT_TRANSLATE_NOOP("velmo", "закрывающая скобка"),
     QT_TRANSLATE_NOOP("velmo", "Закрывающая скобка"), KeypadAction::Append, ")"},
    {layout::kKeyClear, QT_TRANSLATE_NOOP("velmo", "сброс"), "", KeypadAction::Clear, ""},
    {layout::kKeyPower, QT_TRANSLATE_NOOP("velmo", "степень"),
     QT_TRANSLATE_NOOP("velmo", "Возведение числа в степень"), KeypadAction::OpenPower, ""},
    {layout::kKeyRoot, QT_TRANSLATE_NOOP("velmo", "корень"),
     QT_TRANSLATE_NOOP("velmo", "корень из числа"), KeypadAction::OpenRoot, ""},
    {layout::kKeyExtraFunctions, QT_TRANSLATE_NOOP("velmo", "доп. функции"),
     QT_TRANSLATE_NOOP("velmo", "Дополнительные действия"), KeypadAction::OpenExtraFunctions, ""},
    {layout::kKeyLegend, QT_TRANSLATE_NOOP("velmo", "расшифровка обозначений"),
     QT_TRANSLATE_NOOP("velmo", "расшифровка обозначений"), KeypadAction::OpenLegend, ""},
    {layout::kKeyRemoveLast, QT_TRANSLATE_NOOP("velmo", "удалить последний символ"),
     QT_TRANSLATE_NOOP("velmo", "Удалить последний символ(Bakspace или Delete)"),
     KeypadAction::RemoveLast, ""},
    {layout::kKeyEquals, QT_TRANSLATE_NOOP("velmo", "равно"),
     QT_TRANSLATE_NOOP("velmo", "найти результат(Enter)"), KeypadAction::Evaluate, ""},
    {layout::kAboutStrip, QT_TRANSLATE_NOOP("velmo", "О программе"), "", KeypadAction::OpenAbout,
     ""},
    {layout::kMenuStrip, QT_TRANSLATE_NOOP("velmo", "доп. возможности"), "", KeypadAction::OpenMenu,
     ""},
    {layout::kKeyMod, QT_TRANSLATE_NOOP("velmo", "остаток от деления"),
     QT_TRANSLATE_NOOP("velmo", "Остаток от деления(m)"), KeypadAction::Append, " mod "},
    {layout::kKeyDiv, QT_TRANSLATE_NOOP("velmo", "целочисленное деление"),
     QT_TRANSLATE_NOOP("velmo", "Целочисленное деление(d)"), KeypadAction::Append, " div "},
    {layout::kKeyBitOperations, QT_TRANSLATE_NOOP("velmo", "битовые операции"),
     QT_TRANSLATE_NOOP("velmo", "Битовые операции"), KeypadAction::OpenBitOperations, ""},
    {layout::kKeyPoint, QT_TRANSLATE_NOOP("velmo", "точка"), QT_TRANSLATE_NOOP("velmo", "Точка"),
     KeypadAction::Append, "."},
}};

/// What a key of the key dispatcher does while the expression line does not have the focus.
enum class KeyAction {
    Append,     ///< append `piece`
    Evaluate,   ///< evaluate the line
    RemoveLast, ///< remove the line's last character
};

struct DispatchedKey
{
    int32_t virtualKey;
    KeyAction action;
    const char *piece;
    /// With Shift alone held, this piece instead (the bracket printed on the key); null when Shift
    /// changes nothing. Every other modifier is ignored.
    const char *shiftedPiece;
};

/// The key dispatcher's matchers, in the order they are asked.
inline constexpr std::array<DispatchedKey, 33> kDispatchedKeys {{
    {'1', KeyAction::Append, "1", nullptr},
    {'2', KeyAction::Append, "2", nullptr},
    {'3', KeyAction::Append, "3", nullptr},
    {'4', KeyAction::Append, "4", nullptr},
    {'5', KeyAction::Append, "5", nullptr},
    {'6', KeyAction::Append, "6", nullptr},
    {'7', KeyAction::Append, "7", nullptr},
    {'8', KeyAction::Append, "8", nullptr},
    {'9', KeyAction::Append, "9", "("},
    {'0', KeyAction::Append, "0", ")"},
    {vk::Minus, KeyAction::Append, "-", nullptr},
    {vk::Equal, KeyAction::Append, "+", nullptr},
    {vk::NumpadDivide, KeyAction::Append, "/", nullptr},
    {vk::NumpadMultiply, KeyAction::Append, "*", nullptr},
    {vk::NumpadSubtract, KeyAction::Append, "-", nullptr},
    {vk::NumpadAdd, KeyAction::Append, "+", nullptr},
    {vk::Enter, KeyAction::Evaluate, "", nullptr},
    {vk::Backspace, KeyAction::RemoveLast, "", nullptr},
    {vk::Delete, KeyAction::RemoveLast, "", nullptr},
    {'M', KeyAction::Append, " mod ", nullptr},
    {'D', KeyAction::Append, " div ", nullptr},
    {vk::Numpad0 + 1, KeyAction::Append, "1", nullptr},
    {vk::Numpad0 + 2, KeyAction::Append, "2", nullptr},
    {vk::Numpad0 + 3, KeyAction::Append, "3", nullptr},
    {vk::Numpad0 + 4, KeyAction::Append, "4", nullptr},
    {vk::Numpad0 + 5, KeyAction::Append, "5", nullptr},
    {vk::Numpad0 + 6, KeyAction::Append, "6", nullptr},
    {vk::Numpad0 + 7, KeyAction::Append, "7", nullptr},
    {vk::Numpad0 + 8, KeyAction::Append, "8", nullptr},
    {vk::Numpad0 + 9, KeyAction::Append, "9", nullptr},
    {vk::Numpad0, KeyAction::Append, "0", nullptr},
    {vk::Slash, KeyAction::Append, ".", nullptr},
    {vk::Period, KeyAction::Append, ".", nullptr},
}};

} // namespace velmo
