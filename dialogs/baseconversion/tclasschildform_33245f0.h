#pragma once

#include "dialogs/dialoggraph.h"

namespace velmo {

/// The base conversion dialog: a whole number converted between two number systems. It sends
/// nothing back to the main window.
class TClassChildForm_33245F0 : public DialogGraph
{
public:
    TClassChildForm_33245F0(THIMultiElement &container, THIMainForm &owner);

    /// How the main graph's container builds the dialog, owned by `owner`.
    static THIMultiElement::ChildFactory factory(THIMainForm &owner)
    {
        return factoryOf<TClassChildForm_33245F0>(owner);
    }
};

} // namespace velmo
