// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/dialoggraph.h"

namespace velmo {

class THIBoxDrawManager;
class THIComboBox;
class THIImgBtn;

/// The bit operations dialog: an operator chosen from a list. OK raises output 0 with the operator
/// between two spaces, output 1, the done signal, then hides the window.
class BitOperationsDialog : public DialogGraph
{
public:
    BitOperationsDialog(THIMultiElement &container, THIMainForm &owner);

    THIImgBtn *okButton = nullptr;
    THIImgBtn *cancelButton = nullptr;
    THIComboBox *operationBox = nullptr;

protected:
    void makeOwnControls() override;
};

} // namespace velmo
