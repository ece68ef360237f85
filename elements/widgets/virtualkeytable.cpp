// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/virtualkeytable.h"

#include <Qt>

#include <algorithm>
#include <iterator>

namespace velmo {

namespace {

struct KeyCode
{
    int from;
    int virtualKey;
};

// X11 keycodes of a PC keyboard (evdev numbering + 8), by position.
// clang-format off
constexpr KeyCode kX11Keys[] = {
    {9, 27}, // Escape
    {10, 49}, {11, 50}, {12, 51}, {13, 52}, {14, 53}, // 1 2 3 4 5
    {15, 54}, {16, 55}, {17, 56}, {18, 57}, {19, 48}, // 6 7 8 9 0
    {20, 189}, // minus
    {21, 187}, // equal / plus
    {22, 8}, // BackSpace
    {23, 9}, // Tab
    {24, 'Q'}, {25, 'W'}, {26, 'E'}, {27, 'R'}, {28, 'T'},
    {29, 'Y'}, {30, 'U'}, {31, 'I'}, {32, 'O'}, {33, 'P'},
    {34, 219}, // bracketleft
    {35, 221}, // bracketright
    {36, 13}, // Return
    {37, 17}, // Control_L
    {38, 'A'}, {39, 'S'}, {40, 'D'}, {41, 'F'}, {42, 'G'},
    {43, 'H'}, {44, 'J'}, {45, 'K'}, {46, 'L'},
    {47, 186}, // semicolon
    {48, 222}, // apostrophe
    {49, 192}, // grave
    {50, 16}, // Shift_L
    {51, 220}, // backslash
    {52, 'Z'}, {53, 'X'}, {54, 'C'}, {55, 'V'}, {56, 'B'}, {57, 'N'}, {58, 'M'},
    {59, 188}, // comma
    {60, 190}, // period
    {61, 191}, // slash
    {62, 16}, // Shift_R
    {63, 106}, // KP_Multiply
    {64, 18}, // Alt_L
    {65, 32}, // space
    {66, 20}, // Caps_Lock
    {67, 112}, {68, 113}, {69, 114}, {70, 115}, {71, 116}, // F1 to F5
    {72, 117}, {73, 118}, {74, 119}, {75, 120}, {76, 121}, // F6 to F10
    {77, 144}, // Num_Lock
    {78, 145}, // Scroll_Lock
    {79, 103}, {80, 104}, {81, 105}, // KP_7 KP_8 KP_9
    {82, 109}, // KP_Subtract
    {83, 100}, {84, 101}, {85, 102}, // KP_4 KP_5 KP_6
    {86, 107}, // KP_Add
    {87, 97}, {88, 98}, {89, 99}, // KP_1 KP_2 KP_3
    {90, 96}, // KP_0
    {91, 110}, // KP_Decimal
    {94, 226}, // the extra key beside left Shift on ISO keyboards
    {95, 122}, {96, 123}, // F11 F12
    {104, 13}, // KP_Enter
    {105, 17}, // Control_R
    {106, 111}, // KP_Divide
    {107, 44}, // Print
    {108, 18}, // Alt_R
    {110, 36}, // Home
    {111, 38}, // Up
    {112, 33}, // Prior
    {113, 37}, // Left
    {114, 39}, // Right
    {115, 35}, // End
    {116, 40}, // Down
    {117, 34}, // Next
    {118, 45}, // Insert
    {119, 46}, // Delete
    {127, 19}, // Pause
    {133, 91}, {134, 92}, {135, 93}, // Super_L Super_R Menu
};

// Keys whose code does not depend on the keypad.
constexpr KeyCode kQtKeys[] = {
    {Qt::Key_Escape, 27}, {Qt::Key_Tab, 9}, {Qt::Key_Backtab, 9},
    {Qt::Key_Backspace, 8}, {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},
    {Qt::Key_Insert, 45}, {Qt::Key_Delete, 46}, {Qt::Key_Pause, 19}, {Qt::Key_Print, 44},
    {Qt::Key_Home, 36}, {Qt::Key_End, 35}, {Qt::Key_Left, 37}, {Qt::Key_Up, 38},
    {Qt::Key_Right, 39}, {Qt::Key_Down, 40}, {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34},
    {Qt::Key_Shift, 16}, {Qt::Key_Control, 17}, {Qt::Key_Alt, 18}, {Qt::Key_CapsLock, 20},
    {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145}, {Qt::Key_Space, 32},
    {Qt::Key_Meta, 91}, {Qt::Key_Menu, 93},
    // US symbols by the key that types them, since the key code ignores Shift.
    {Qt::Key_Exclam, '1'}, {Qt::Key_At, '2'}, {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'}, {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'},
    {Qt::Key_ParenLeft, '9'}, {Qt::Key_ParenRight, '0'},
    {Qt::Key_Underscore, 189}, {Qt::Key_Equal, 187},
    {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186}, {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222}, {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219}, {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221}, {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220},
    {Qt::Key_Less, 188}, {Qt::Key_Greater, 190}, {Qt::Key_Question, 191},
    // Letters of the Russian layout, by key.
    {u'Й', 'Q'}, {u'Ц', 'W'}, {u'У', 'E'}, {u'К', 'R'}, {u'Е', 'T'}, {u'Н', 'Y'},
    {u'Г', 'U'}, {u'Ш', 'I'}, {u'Щ', 'O'}, {u'З', 'P'}, {u'Х', 219}, {u'Ъ', 221},
    {u'Ф', 'A'}, {u'Ы', 'S'}, {u'В', 'D'}, {u'А', 'F'}, {u'П', 'G'}, {u'Р', 'H'},
    {u'О', 'J'}, {u'Л', 'K'}, {u'Д', 'L'}, {u'Ж', 186}, {u'Э', 222},
    {u'Я', 'Z'}, {u'Ч', 'X'}, {u'С', 'C'}, {u'М', 'V'}, {u'И', 'B'}, {u'Т', 'N'},
    {u'Ь', 'M'}, {u'Б', 188}, {u'Ю', 190}, {u'Ё', 192},
};
// clang-format on

// Keys that exist on the main keyboard and on the keypad: {key, main code, keypad code}.
struct TwinKey
{
    int key;
    int main;
    int keypad;
};

constexpr TwinKey kTwinKeys[] = {
    {Qt::Key_Asterisk, '8', 106}, {Qt::Key_Plus, 187, 107},   {Qt::Key_Minus, 189, 109},
    {Qt::Key_Slash, 191, 111},    {Qt::Key_Period, 190, 110}, {Qt::Key_Comma, 188, 110},
};

int find(const auto &table, int from)
{
    const auto found = std::find_if(std::begin(table), std::end(table),
                                    [from](const KeyCode &entry) { return entry.from == from; });
    return found == std::end(table) ? 0 : found->virtualKey;
}

} // namespace

int virtualKeyFromX11Keycode(uint32_t keycode)
{
    return keycode > 255 ? 0 : find(kX11Keys, static_cast<int>(keycode));
}

int virtualKeyFromQtKey(int qtKey, bool keypad)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return keypad ? 96 + (qtKey - Qt::Key_0) : qtKey;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    for (const TwinKey &twin : kTwinKeys) {
        if (twin.key == qtKey)
            return keypad ? twin.keypad : twin.main;
    }
    return find(kQtKeys, qtKey);
}

} // namespace velmo
