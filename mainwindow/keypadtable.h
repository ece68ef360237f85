#pragma once

// The picture buttons of the main window's keypad, one row per button in creation order, and the
// key dispatcher's table. Kept as data so they can be read side by side with the layout they draw.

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

struct KeypadButton
{
    int left;
    int top;
    int width;
    int height;
    int picture; ///< BITMAPn shown normally; n + 1 (or `hoverPicture`) under the pointer
    int hoverPicture;
    const char *hint; ///< empty: no tooltip
    KeypadAction action;
    const char *piece; ///< for Append
};

inline constexpr std::array<KeypadButton, 29> kKeypad {{
    {10, 160, 30, 30, 28, 29, "", KeypadAction::Append, "1"},
    {45, 160, 30, 30, 30, 31, "", KeypadAction::Append, "2"},
    {80, 160, 30, 30, 32, 33, "", KeypadAction::Append, "3"},
    {10, 191, 30, 30, 34, 35, "", KeypadAction::Append, "4"},
    {45, 191, 30, 30, 36, 37, "", KeypadAction::Append, "5"},
    {80, 191, 30, 30, 38, 39, "", KeypadAction::Append, "6"},
    {10, 222, 30, 30, 40, 41, "", KeypadAction::Append, "7"},
    {45, 222, 30, 30, 42, 43, "", KeypadAction::Append, "8"},
    {80, 222, 30, 30, 44, 45, "", KeypadAction::Append, "9"},
    {10, 253, 30, 30, 46, 47, "", KeypadAction::Append, "0"},
    {113, 160, 30, 30, 48, 49, "плюс", KeypadAction::Append, "+"},
    {113, 191, 30, 30, 50, 51, "минус", KeypadAction::Append, "-"},
    {113, 222, 30, 30, 52, 53, "разделить", KeypadAction::Append, "/"},
    {113, 253, 30, 30, 54, 55, "умножить", KeypadAction::Append, "*"},
    {145, 160, 30, 30, 56, 57, "Открывающая скобка(Shift+9)", KeypadAction::Append, "("},
    {180, 160, 30, 30, 58, 59, "Закрывающая скобка", KeypadAction::Append, ")"},
    {45, 253, 65, 30, 60, 61, "", KeypadAction::Clear, ""},
    {145, 191, 65, 30, 62, 63, "Возведение числа в степень", KeypadAction::OpenPower, ""},
    {145, 222, 65, 30, 64, 65, "корень из числа", KeypadAction::OpenRoot, ""},
    {145, 253, 100, 30, 66, 67, "Дополнительные действия", KeypadAction::OpenExtraFunctions, ""},
    {211, 160, 34, 30, 68, 69, "расшифровка обозначений", KeypadAction::OpenLegend, ""},
    {211, 191, 34, 30, 70, 71, "Удалить последний символ(Bakspace или Delete)",
     KeypadAction::RemoveLast, ""},
    {211, 222, 34, 30, 72, 73, "найти результат(Enter)", KeypadAction::Evaluate, ""},
    {11, 37, 110, 19, 74, 75, "", KeypadAction::OpenAbout, ""},
    {128, 37, 160, 17, 76, 77, "", KeypadAction::OpenMenu, ""},
    {246, 160, 42, 30, 78, 79, "Остаток от деления(m)", KeypadAction::Append, " mod "},
    {246, 191, 42, 30, 80, 81, "Целочисленное деление(d)", KeypadAction::Append, " div "},
    {246, 222, 42, 30, 82, 83, "Битовые операции", KeypadAction::OpenBitOperations, ""},
    {246, 253, 42, 30, 89, 90, "Точка", KeypadAction::Append, "."},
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
    {49, KeyAction::Append, "1", nullptr},     {50, KeyAction::Append, "2", nullptr},
    {51, KeyAction::Append, "3", nullptr},     {52, KeyAction::Append, "4", nullptr},
    {53, KeyAction::Append, "5", nullptr},     {54, KeyAction::Append, "6", nullptr},
    {55, KeyAction::Append, "7", nullptr},     {56, KeyAction::Append, "8", nullptr},
    {57, KeyAction::Append, "9", "("},         {48, KeyAction::Append, "0", ")"},
    {189, KeyAction::Append, "-", nullptr},    {187, KeyAction::Append, "+", nullptr},
    {111, KeyAction::Append, "/", nullptr},    {106, KeyAction::Append, "*", nullptr},
    {109, KeyAction::Append, "-", nullptr},    {107, KeyAction::Append, "+", nullptr},
    {13, KeyAction::Evaluate, "", nullptr},    {8, KeyAction::RemoveLast, "", nullptr},
    {46, KeyAction::RemoveLast, "", nullptr},  {77, KeyAction::Append, " mod ", nullptr},
    {68, KeyAction::Append, " div ", nullptr}, {97, KeyAction::Append, "1", nullptr},
    {98, KeyAction::Append, "2", nullptr},     {99, KeyAction::Append, "3", nullptr},
    {100, KeyAction::Append, "4", nullptr},    {101, KeyAction::Append, "5", nullptr},
    {102, KeyAction::Append, "6", nullptr},    {103, KeyAction::Append, "7", nullptr},
    {104, KeyAction::Append, "8", nullptr},    {105, KeyAction::Append, "9", nullptr},
    {96, KeyAction::Append, "0", nullptr},     {191, KeyAction::Append, ".", nullptr},
    {190, KeyAction::Append, ".", nullptr},
}};

} // namespace velmo
