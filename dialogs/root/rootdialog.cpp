// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/root/rootdialog.h"

#include "elements/core/link.h"
#include "elements/core/thiconstant.h"
#include "elements/core/thieditmulti.h"
#include "elements/core/thihub.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thiimgbtn.h"

namespace velmo {

namespace place = layout::rootdialog;

RootDialog::RootDialog(THIMultiElement &container, THIMainForm &owner)
    : DialogGraph(container, owner, {"корень", place::kFrame})
{
    operandField =
        &makeField(place::kOperandField, "Число для извлечения корня", place::kOperandLabel);
    okButton = &makeButton(place::kOk, "OK(Enter)", kOkName);
    cancelButton = &makeButton(place::kCancel, "Отмена(Esc)", kCancelName);
    auto &ok = make<THIHub>(1, 3);
    auto &operand = make<THIConstant>();

    // The operand goes out before the window hides, the done signal after.
    link(okButton->clicked, ok.input(0));
    link(ok.output(0), operand.run);
    pull(operand.source, operandField->textValue);
    link(operand.result, ports().send(RootDialogPorts::number));
    link(ok.output(1), form().closeWindow);
    link(ok.output(2), ports().send(RootDialogPorts::done));

    link(cancelButton->clicked, form().closeWindow);
    makeOkCancelKeys(ok.input(0));
}

} // namespace velmo
