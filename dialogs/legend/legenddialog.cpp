// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/legend/legenddialog.h"

#include "elements/widgets/thiboxdrawmanager.h"
#include "elements/widgets/thilistbox.h"
#include "elements/widgets/uitext.h"
#include "resources/resources.h"
#include "resources/skinlayoutqt.h"

namespace velmo {

namespace place = layout::legenddialog;

namespace {

const QColor kTeal(0, 128, 128);

} // namespace

LegendDialog::LegendDialog(THIMultiElement &container, THIMainForm &owner)
    : DialogGraph(container, owner,
                  {QT_TRANSLATE_NOOP("velmo", "Расшифровка обозначений"), place::kFrame})
{
    form().setBackgroundColour(kTeal);
    // Keys pressed here still work the calculator, as in the main window; the arrows, which the
    // main window ignores, still move through the list.
    form().setKeysToOwner(true);
}

void LegendDialog::makeOwnControls()
{
    auto &painter = make<THIBoxDrawManager>(THIBoxDrawManager::ColourSet::Legend);
    legendList =
        &make<THIListBox>(&form(), layout::toQRect(place::kLegendList), legendLines(), painter);
    legendList->setAccessibleName(uiText(place::kLegendListName));
}

} // namespace velmo
