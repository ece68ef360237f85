// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/dialoggraph.h"

namespace velmo {

class THIBoxDrawManager;
class THIComboBox;
class THIEdit;
class THIImgBtn;

/// The extra functions dialog: a function chosen from a list and its argument. OK raises output 0
/// with name(argument), output 1, the done signal, then hides the window.
class ExtraFunctionsDialog : public DialogGraph
{
public:
    ExtraFunctionsDialog(THIMultiElement &container, THIMainForm &owner);

    THIEdit *argumentField = nullptr;
    THIComboBox *functionBox = nullptr;
    THIImgBtn *okButton = nullptr;
    THIImgBtn *cancelButton = nullptr;

protected:
    void makeOwnControls() override;
};

} // namespace velmo
