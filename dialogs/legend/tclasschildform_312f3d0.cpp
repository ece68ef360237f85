#include "dialogs/legend/tclasschildform_312f3d0.h"

namespace velmo {

namespace {

const QColor kTeal(0, 128, 128);

} // namespace

TClassChildForm_312F3D0::TClassChildForm_312F3D0(THIMultiElement &container, THIMainForm &owner)
    : DialogGraph(container, owner, {"Расшифровка обозначений", layout::legenddialog::kFrame})
{
    form().setBackgroundColour(kTeal);
    // Keys pressed here still work the calculator, as in the main window.
    form().setKeysToOwner(true);
}

} // namespace velmo
