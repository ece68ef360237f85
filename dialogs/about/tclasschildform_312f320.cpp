#include "dialogs/about/tclasschildform_312f320.h"

namespace velmo {

TClassChildForm_312F320::TClassChildForm_312F320(THIMultiElement &container, THIMainForm &owner)
    : DialogGraph(container, owner,
                  {"О программе", layout::aboutdialog::kFrame, THIMainForm::DialogFrame::Single})
{
    // Keys pressed here still work the calculator, as in the main window.
    form().setKeysToOwner(true);
}

} // namespace velmo
