// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/dialoggraph.h"

namespace velmo {

class THIListBox;

/// The legend dialog: the key to the notation, one line per operator or function, in a list
/// filled once. Its key-downs reach the main window's handler first.
class LegendDialog : public DialogGraph
{
public:
    LegendDialog(THIMultiElement &container, THIMainForm &owner);

    THIListBox *legendList = nullptr;

protected:
    void makeOwnControls() override;
};

} // namespace velmo
