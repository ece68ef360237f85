// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/dialoggraph.h"

namespace velmo {

class THIEdit;
class THIImgBtn;
class THIPopupMenu;

/// The base conversion dialog: a number read with one digit alphabet and written with another.
/// The convert button runs the conversion into the result field; each system button pops up a
/// menu of four number systems whose choice replaces its alphabet field. It has no Enter or
/// Escape handling and sends nothing back to the main window.
class BaseConversionDialog : public DialogGraph
{
public:
    BaseConversionDialog(THIMultiElement &container, THIMainForm &owner);

    // The controls in their creation order, which is also the Tab order.
    THIEdit *targetField = nullptr;
    THIEdit *resultField = nullptr;
    THIEdit *sourceField = nullptr;
    THIEdit *numberField = nullptr;
    THIImgBtn *convertButton = nullptr;
    THIImgBtn *sourceSystemsButton = nullptr;
    THIImgBtn *targetSystemsButton = nullptr;
    THIPopupMenu *sourceSystems = nullptr;
    THIPopupMenu *targetSystems = nullptr;

protected:
    void makeOwnControls() override;
};

} // namespace velmo
