// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/virtualkey.h"
#include "elements/widgets/virtualkeytable.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace velmo {
namespace {

// Checks how a key press becomes a Windows virtual key code, with tables that are run row by row
// through virtualKeyCode(). A PhysicalKey names the source of its native code: an X11 keycode, a
// Windows virtual key or none. A native code that is known decides, and otherwise the Qt key and
// the keypad flag do. The last cases check the raw X11 table outside its used range and the step
// from a QKeyEvent to a PhysicalKey.
struct X11Case
{
    uint32_t keycode;
    int qtKey; // what the layout made of it; 0 when unknown
    int expected;
    const char *what;
};

// The keycode decides, whatever the layout turned the key into.
constexpr X11Case kX11Cases[] = {
    {10, Qt::Key_1, 49, "digit row 1"},
    {16, Qt::Key_7, 55, "digit row 7"},
    {19, Qt::Key_0, 48, "digit row 0"},
    {18, Qt::Key_ParenLeft, 57, "Shift+9 is still the 9 key"},
    {87, Qt::Key_1, 97, "keypad 1"},
    {79, Qt::Key_7, 103, "keypad 7"},
    {90, Qt::Key_0, 96, "keypad 0"},
    {79, Qt::Key_Home, 36, "keypad 7 with Num Lock off is Home"},
    {91, Qt::Key_Delete, 46, "keypad decimal with Num Lock off is Delete"},
    {91, Qt::Key_Comma, 110, "keypad decimal in the Russian layout"},
    {63, Qt::Key_Asterisk, 106, "keypad multiply"},
    {86, Qt::Key_Plus, 107, "keypad add"},
    {82, Qt::Key_Minus, 109, "keypad subtract"},
    {106, Qt::Key_Slash, 111, "keypad divide"},
    {20, Qt::Key_Minus, 189, "main minus"},
    {21, Qt::Key_Equal, 187, "main plus/equals"},
    {36, Qt::Key_Return, 13, "Return"},
    {104, Qt::Key_Enter, 13, "keypad Enter"},
    {22, Qt::Key_Backspace, 8, "BackSpace"},
    {119, Qt::Key_Delete, 46, "Delete"},
    {58, Qt::Key_M, 77, "M"},
    {58, u'Ь', 77, "the M key in the Russian layout"},
    {40, u'В', 68, "the D key in the Russian layout"},
    {60, Qt::Key_Period, 190, "period"},
    {61, Qt::Key_Period, 191, "the slash key types a point in the Russian layout"},
    {61, 0, 191, "slash, layout unknown"},
    {9, Qt::Key_Escape, 27, "Escape"},
    {250, Qt::Key_F13, 124, "unknown keycode: the Qt key decides"},
};

TEST(VirtualKeyTest, X11KeycodesGiveThePhysicalKey)
{
    for (const X11Case &row : kX11Cases) {
        // The keypad flag stays false even for keypad rows, because the keycode already separates
        // them: Key_1 gives 49 with keycode 10 but 97 with keycode 87. The Qt key still matters
        // for Num Lock: keycode 79 gives 103 with Key_7 and 36 with Key_Home.
        const PhysicalKey key {PhysicalKey::Source::X11Keycode, row.keycode, row.qtKey, false};
        EXPECT_EQ(virtualKeyCode(key), row.expected) << row.what;
    }
}

struct QtKeyCase
{
    int qtKey;
    // Separates keys that share a Qt key: Key_7 gives 55 on the main row and 103 on the keypad.
    bool keypad;
    int expected;
};

// With no keycode, a shifted sign has to lead back to its key: the left parenthesis gives 57, the
// 9 key, and the right one 48, the 0 key. Cyrillic letters map to the key they sit on, and an
// unknown key gives 0.
constexpr QtKeyCase kQtKeyCases[] = {
    {Qt::Key_7, false, 55},
    {Qt::Key_7, true, 103},
    {Qt::Key_0, true, 96},
    {Qt::Key_9, true, 105},
    {Qt::Key_Asterisk, true, 106},
    {Qt::Key_Asterisk, false, 56},
    {Qt::Key_Plus, true, 107},
    {Qt::Key_Plus, false, 187},
    {Qt::Key_Minus, true, 109},
    {Qt::Key_Minus, false, 189},
    {Qt::Key_Slash, true, 111},
    {Qt::Key_Slash, false, 191},
    {Qt::Key_Period, false, 190},
    {Qt::Key_Period, true, 110},
    {Qt::Key_Enter, true, 13},
    {Qt::Key_Return, false, 13},
    {Qt::Key_Backspace, false, 8},
    {Qt::Key_Delete, false, 46},
    {Qt::Key_M, false, 77},
    {Qt::Key_D, false, 68},
    {Qt::Key_ParenLeft, false, 57},
    {Qt::Key_ParenRight, false, 48},
    {u'Ь', false, 77},
    {u'Ё', false, 192},
    {Qt::Key_Home, true, 36},
    {Qt::Key_F1, false, 112},
    {0, false, 0},
};

TEST(VirtualKeyTest, QtKeysWhenThePlatformTellsNoPhysicalKey)
{
    for (const QtKeyCase &row : kQtKeyCases) {
        // No source and a native code of 0 leave only the Qt key and the keypad flag to decide.
        const PhysicalKey key {PhysicalKey::Source::None, 0, row.qtKey, row.keypad};
        EXPECT_EQ(virtualKeyCode(key), row.expected)
            << "Qt key 0x" << std::hex << row.qtKey << (row.keypad ? " on the keypad" : "");
    }
}

TEST(VirtualKeyTest, WindowsVirtualKeysPassThrough)
{
    // The Cyrillic letter is ignored because the native code 77 is already the answer.
    EXPECT_EQ(virtualKeyCode({PhysicalKey::Source::WindowsVirtualKey, 77, u'Ь', false}), 77);
    EXPECT_EQ(virtualKeyCode({PhysicalKey::Source::WindowsVirtualKey, 0, Qt::Key_7, true}), 103)
        << "no native code: the Qt key decides";
}

TEST(VirtualKeyTest, X11TableHasNoCodeForUnusedKeycodes)
{
    // X11 keycodes start at 8, so 0 is below the range and 100000 far above it. Both have to give
    // 0 rather than read past the table.
    EXPECT_EQ(virtualKeyFromX11Keycode(0), 0);
    EXPECT_EQ(virtualKeyFromX11Keycode(8), 0);
    EXPECT_EQ(virtualKeyFromX11Keycode(100000), 0);
}

TEST(VirtualKeyTest, KeyEventsOffscreenCarryTheQtKeyAndKeypadFlag)
{
    // An event built this way carries no native codes, so its source has to be None and the result
    // comes from Key_7 plus the keypad modifier.
    const QKeyEvent event(QEvent::KeyPress, Qt::Key_7, Qt::KeypadModifier);
    const PhysicalKey key = physicalKeyOf(event);
    EXPECT_EQ(key.source, PhysicalKey::Source::None);
    EXPECT_EQ(virtualKeyCode(key), 103);
}

} // namespace
} // namespace velmo
