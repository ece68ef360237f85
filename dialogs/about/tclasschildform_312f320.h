#pragma once

#include "dialogs/dialoggraph.h"

namespace velmo {

/// The about dialog. Its key-downs reach the main window's handler first.
class TClassChildForm_312F320 : public DialogGraph
{
public:
    TClassChildForm_312F320(THIMultiElement &container, THIMainForm &owner);

    /// How the main graph's container builds the dialog, owned by `owner`.
    static THIMultiElement::ChildFactory factory(THIMainForm &owner)
    {
        return factoryOf<TClassChildForm_312F320>(owner);
    }
};

} // namespace velmo
