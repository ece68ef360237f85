// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/dialoggraph.h"

namespace velmo {

class THIEdit;
class THIImgBtn;

/// The root dialog: one operand. OK raises output 1 with the operand text, hides the window, then
/// raises output 2, the done signal.
class RootDialog : public DialogGraph
{
public:
    RootDialog(THIMultiElement &container, THIMainForm &owner);

    THIEdit *operandField = nullptr;
    THIImgBtn *okButton = nullptr;
    THIImgBtn *cancelButton = nullptr;

protected:
    void makeOwnControls() override;
};

} // namespace velmo
