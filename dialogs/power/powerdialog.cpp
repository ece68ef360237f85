// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/power/powerdialog.h"

#include "elements/core/link.h"
#include "elements/core/thiconstant.h"
#include "elements/core/thieditmulti.h"
#include "elements/core/thihub.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thiimgbtn.h"

namespace velmo {

namespace place = layout::powerdialog;

PowerDialog::PowerDialog(THIMultiElement &container, THIMainForm &owner)
    : DialogGraph(container, owner, {"x^y", place::kFrame})
{
    baseField =
        &makeField(place::kBaseField, "Число которое нужно возветси в степень", place::kBaseLabel);
    exponentField = &makeField(place::kExponentField, "Степень в которое нужно возвести число",
                               place::kExponentLabel);
    okButton = &makeButton(place::kOk, "ОК(Enter)", kOkName);
    cancelButton = &makeButton(place::kCancel, "Отмена(Esc)", kCancelName);
    auto &ok = make<THIHub>(1, 4);
    auto &exponent = make<THIConstant>();
    auto &base = make<THIConstant>();

    // The window hides first; the main window then takes both texts and, last, the done signal.
    link(okButton->clicked, ok.input(0));
    link(ok.output(0), form().closeWindow);
    link(ok.output(1), exponent.run);
    pull(exponent.source, exponentField->textValue);
    link(exponent.result, ports().send(PowerDialogPorts::exponent));
    link(ok.output(2), base.run);
    pull(base.source, baseField->textValue);
    link(base.result, ports().send(PowerDialogPorts::base));
    link(ok.output(3), ports().send(PowerDialogPorts::done));

    link(cancelButton->clicked, form().closeWindow);
    makeOkCancelKeys(ok.input(0));
}

} // namespace velmo
