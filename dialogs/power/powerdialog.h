// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/dialoggraph.h"

namespace velmo {

class THIEdit;
class THIImgBtn;

/// The power dialog: a base and an exponent. OK raises output 0 with the exponent text, output 1
/// with the base text and output 2, the done signal, after the window has hidden.
class PowerDialog : public DialogGraph
{
public:
    PowerDialog(THIMultiElement &container, THIMainForm &owner);

    THIEdit *baseField = nullptr;
    THIEdit *exponentField = nullptr;
    THIImgBtn *okButton = nullptr;
    THIImgBtn *cancelButton = nullptr;

protected:
    void makeOwnControls() override;
};

} // namespace velmo
