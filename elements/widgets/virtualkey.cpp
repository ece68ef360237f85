// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/virtualkey.h"

#include "elements/widgets/virtualkeytable.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace velmo {

namespace {

bool isKeypadDigitOrDecimal(int virtualKey)
{
    return (virtualKey >= 96 && virtualKey <= 105) || virtualKey == 110;
}

bool typesDigitOrDecimal(int qtKey)
{
    // The comma counts because some layouts type it with the keypad's decimal key; without it,
    // that key would pass for a navigation key.
    return (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || qtKey == Qt::Key_Period
        || qtKey == Qt::Key_Comma;
}

PhysicalKey::Source sourceOfPlatform()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == u"xcb" || platform.startsWith(u"wayland"))
        return PhysicalKey::Source::X11Keycode;
    if (platform == u"windows")
        return PhysicalKey::Source::WindowsVirtualKey;
    return PhysicalKey::Source::None;
}

} // namespace

int virtualKeyCode(const PhysicalKey &key)
{
    // A zero native code falls through to the Qt key lookup at the end.
    if (key.source == PhysicalKey::Source::WindowsVirtualKey && key.nativeCode != 0)
        return static_cast<int>(key.nativeCode);
    if (key.source == PhysicalKey::Source::X11Keycode) {
        const int code = virtualKeyFromX11Keycode(key.nativeCode);
        // With Num Lock off a keypad digit key is a navigation key (Home, Up...), as on Windows.
        const bool numLockOff =
            isKeypadDigitOrDecimal(code) && key.qtKey != 0 && !typesDigitOrDecimal(key.qtKey);
        // If the table gives 103 and the Qt key is Key_7, 103 is returned; with Key_Home the Qt
        // key decides instead. A Qt key of 0 says nothing about Num Lock, so the table's code
        // stands.
        if (code != 0 && !numLockOff)
            return code;
    }
    return virtualKeyFromQtKey(key.qtKey, key.keypad);
}

PhysicalKey physicalKeyOf(const QKeyEvent &event)
{
    PhysicalKey key;
    key.source = sourceOfPlatform();
    // On X11 the scan code holds the keycode, which is independent of the layout, while the native
    // virtual key is a keysym that changes with it.
    if (key.source == PhysicalKey::Source::X11Keycode)
        key.nativeCode = event.nativeScanCode();
    else if (key.source == PhysicalKey::Source::WindowsVirtualKey)
        key.nativeCode = event.nativeVirtualKey();
    key.qtKey = event.key();
    key.keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    return key;
}

} // namespace velmo
