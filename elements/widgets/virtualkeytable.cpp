// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/virtualkeytable.h"

#include "elements/core/virtualkeys.h"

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
    {9, vk::Escape}, // Escape
    {10, '1'}, {11, '2'}, {12, '3'}, {13, '4'}, {14, '5'}, // 1 2 3 4 5
    {15, '6'}, {16, '7'}, {17, '8'}, {18, '9'}, {19, '0'}, // 6 7 8 9 0
    {20, vk::Minus}, // minus
    {21, vk::Equal}, // equal / plus
    {22, vk::Backspace}, // BackSpace
    {23, vk::Tab}, // Tab
    {24, 'Q'}, {25, 'W'}, {26, 'E'}, {27, 'R'}, {28, 'T'},
    {29, 'Y'}, {30, 'U'}, {31, 'I'}, {32, 'O'}, {33, 'P'},
    {34, vk::BracketLeft}, // bracketleft
    {35, vk::BracketRight}, // bracketright
    {36, vk::Enter}, // Return
    {37, vk::Control}, // Control_L
    {38, 'A'}, {39, 'S'}, {40, 'D'}, {41, 'F'}, {42, 'G'},
    {43, 'H'}, {44, 'J'}, {45, 'K'}, {46, 'L'},
    {47, vk::Semicolon}, // semicolon
    {48, vk::Apostrophe}, // apostrophe
    {49, vk::Grave}, // grave
    {50, vk::Shift}, // Shift_L
    {51, vk::Backslash}, // backslash
    {52, 'Z'}, {53, 'X'}, {54, 'C'}, {55, 'V'}, {56, 'B'}, {57, 'N'}, {58, 'M'},
    {59, vk::Comma}, // comma
    {60, vk::Period}, // period
    {61, vk::Slash}, // slash
    {62, vk::Shift}, // Shift_R
    {63, vk::NumpadMultiply}, // KP_Multiply
    {64, vk::Alt}, // Alt_L
    {65, vk::Space}, // space
    {66, vk::CapsLock}, // Caps_Lock
    {67, vk::F1}, {68, vk::F1 + 1}, {69, vk::F1 + 2}, {70, vk::F1 + 3}, {71, vk::F1 + 4}, // F1 to F5
    {72, vk::F1 + 5}, {73, vk::F1 + 6}, {74, vk::F1 + 7}, {75, vk::F1 + 8}, {76, vk::F1 + 9}, // F6 to F10
    {77, vk::NumLock}, // Num_Lock
    {78, vk::ScrollLock}, // Scroll_Lock
    {79, vk::Numpad0 + 7}, {80, vk::Numpad0 + 8}, {81, vk::Numpad0 + 9}, // KP_7 KP_8 KP_9
    {82, vk::NumpadSubtract}, // KP_Subtract
    {83, vk::Numpad0 + 4}, {84, vk::Numpad0 + 5}, {85, vk::Numpad0 + 6}, // KP_4 KP_5 KP_6
    {86, vk::NumpadAdd}, // KP_Add
    {87, vk::Numpad0 + 1}, {88, vk::Numpad0 + 2}, {89, vk::Numpad0 + 3}, // KP_1 KP_2 KP_3
    {90, vk::Numpad0}, // KP_0
    {91, vk::NumpadDecimal}, // KP_Decimal
    {94, vk::IsoExtra}, // the extra key beside left Shift on ISO keyboards
    {95, vk::F1 + 10}, {96, vk::F1 + 11}, // F11 F12
    {104, vk::Enter}, // KP_Enter
    {105, vk::Control}, // Control_R
    {106, vk::NumpadDivide}, // KP_Divide
    {107, vk::Print}, // Print
    {108, vk::Alt}, // Alt_R
    {110, vk::Home}, // Home
    {111, vk::Up}, // Up
    {112, vk::PageUp}, // Prior
    {113, vk::Left}, // Left
    {114, vk::Right}, // Right
    {115, vk::End}, // End
    {116, vk::Down}, // Down
    {117, vk::PageDown}, // Next
    {118, vk::Insert}, // Insert
    {119, vk::Delete}, // Delete
    {127, vk::Pause}, // Pause
    {133, vk::LeftWindows}, {134, vk::RightWindows}, {135, vk::Menu}, // Super_L Super_R Menu
};

// Keys whose code does not depend on the keypad.
constexpr KeyCode kQtKeys[] = {
    {Qt::Key_Escape, vk::Escape}, {Qt::Key_Tab, vk::Tab}, {Qt::Key_Backtab, vk::Tab},
    {Qt::Key_Backspace, vk::Backspace}, {Qt::Key_Return, vk::Enter}, {Qt::Key_Enter, vk::Enter},
    {Qt::Key_Insert, vk::Insert}, {Qt::Key_Delete, vk::Delete}, {Qt::Key_Pause, vk::Pause}, {Qt::Key_Print, vk::Print},
    {Qt::Key_Home, vk::Home}, {Qt::Key_End, vk::End}, {Qt::Key_Left, vk::Left}, {Qt::Key_Up, vk::Up},
    {Qt::Key_Right, vk::Right}, {Qt::Key_Down, vk::Down}, {Qt::Key_PageUp, vk::PageUp}, {Qt::Key_PageDown, vk::PageDown},
    {Qt::Key_Shift, vk::Shift}, {Qt::Key_Control, vk::Control}, {Qt::Key_Alt, vk::Alt}, {Qt::Key_CapsLock, vk::CapsLock},
    {Qt::Key_NumLock, vk::NumLock}, {Qt::Key_ScrollLock, vk::ScrollLock}, {Qt::Key_Space, vk::Space},
    {Qt::Key_Meta, vk::LeftWindows}, {Qt::Key_Menu, vk::Menu},
    // US symbols by the key that types them, since the key code ignores Shift.
    {Qt::Key_Exclam, '1'}, {Qt::Key_At, '2'}, {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'}, {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'},
    {Qt::Key_ParenLeft, '9'}, {Qt::Key_ParenRight, '0'},
    {Qt::Key_Underscore, vk::Minus}, {Qt::Key_Equal, vk::Equal},
    {Qt::Key_Semicolon, vk::Semicolon}, {Qt::Key_Colon, vk::Semicolon}, {Qt::Key_Apostrophe, vk::Apostrophe},
    {Qt::Key_QuoteDbl, vk::Apostrophe}, {Qt::Key_QuoteLeft, vk::Grave}, {Qt::Key_AsciiTilde, vk::Grave},
    {Qt::Key_BracketLeft, vk::BracketLeft}, {Qt::Key_BraceLeft, vk::BracketLeft}, {Qt::Key_BracketRight, vk::BracketRight},
    {Qt::Key_BraceRight, vk::BracketRight}, {Qt::Key_Backslash, vk::Backslash}, {Qt::Key_Bar, vk::Backslash},
    {Qt::Key_Less, vk::Comma}, {Qt::Key_Greater, vk::Period}, {Qt::Key_Question, vk::Slash},
    // Letters of the Russian layout, by key.
    {u'Й', 'Q'}, {u'Ц', 'W'}, {u'У', 'E'}, {u'К', 'R'}, {u'Е', 'T'}, {u'Н', 'Y'},
    {u'Г', 'U'}, {u'Ш', 'I'}, {u'Щ', 'O'}, {u'З', 'P'}, {u'Х', vk::BracketLeft}, {u'Ъ', vk::BracketRight},
    {u'Ф', 'A'}, {u'Ы', 'S'}, {u'В', 'D'}, {u'А', 'F'}, {u'П', 'G'}, {u'Р', 'H'},
    {u'О', 'J'}, {u'Л', 'K'}, {u'Д', 'L'}, {u'Ж', vk::Semicolon}, {u'Э', vk::Apostrophe},
    {u'Я', 'Z'}, {u'Ч', 'X'}, {u'С', 'C'}, {u'М', 'V'}, {u'И', 'B'}, {u'Т', 'N'},
    {u'Ь', 'M'}, {u'Б', vk::Comma}, {u'Ю', vk::Period}, {u'Ё', vk::Grave},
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
    {Qt::Key_Asterisk, '8', vk::NumpadMultiply},     {Qt::Key_Plus, vk::Equal, vk::NumpadAdd},
    {Qt::Key_Minus, vk::Minus, vk::NumpadSubtract},  {Qt::Key_Slash, vk::Slash, vk::NumpadDivide},
    {Qt::Key_Period, vk::Period, vk::NumpadDecimal}, {Qt::Key_Comma, vk::Comma, vk::NumpadDecimal},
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
        return keypad ? vk::Numpad0 + (qtKey - Qt::Key_0) : qtKey;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return vk::F1 + (qtKey - Qt::Key_F1);
    for (const TwinKey &twin : kTwinKeys) {
        if (twin.key == qtKey)
            return keypad ? twin.keypad : twin.main;
    }
    return find(kQtKeys, qtKey);
}

} // namespace velmo
