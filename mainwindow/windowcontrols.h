// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mainwindow/keypadtable.h"

#include <vector>

namespace velmo {

class ElementOwner;
class THIEdit;
class THIImgBtn;
class THIMainForm;

/// The main window's controls, made on the form in the order the user tabs through them: the
/// keypad, the title buttons and the expression line.
struct MainWindowControls
{
    /// One keypad button: its row of the keypad table and the button made from it.
    struct Key
    {
        const KeypadButton &row;
        THIImgBtn &button;
    };

    MainWindowControls(ElementOwner &graph, THIMainForm &form);

    std::vector<Key> keypad; ///< in the order of the keypad table
    THIImgBtn *minimizeButton = nullptr;
    THIImgBtn *floatOnButton = nullptr;
    THIImgBtn *floatOffButton = nullptr;
    THIImgBtn *closeButton = nullptr;
    THIEdit *expressionLine = nullptr;
};

} // namespace velmo
