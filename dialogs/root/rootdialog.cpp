// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/root/rootdialog.h"

#include "elements/core/link.h"
#include "elements/core/thiconstant.h"
#include "elements/core/thieditmulti.h"
#include "elements/core/thihub.h"
#include "elements/widgets/thiedit.h"

namespace velmo {

namespace place = layout::rootdialog;

namespace {

// The operand goes out before the window hides, the done signal after.
enum ConfirmStep {
    // These number the outputs of buttons.confirm, not the dialog's ports: sendNumber is step 0,
    // yet the operand leaves through output 1.
    sendNumber,
    hideWindow,
    sendDone,
    // Must stay last, since its value, 3, is the step count for makeOkCancel.
    confirmSteps
};

} // namespace

RootDialog::RootDialog(THIMultiElement &container, THIMainForm &owner)
    : DialogGraph(container, owner, {QT_TRANSLATE_NOOP("velmo", "корень"), place::kFrame})
{ }

void RootDialog::makeOwnControls()
{
    operandField =
        &makeField(place::kOperandField, QT_TRANSLATE_NOOP("velmo", "Число для извлечения корня"),
                   place::kOperandLabel);
    const OkCancel buttons = makeOkCancel(place::kOk, "OK(Enter)", place::kCancel, confirmSteps);
    okButton = &buttons.okButton;
    cancelButton = &buttons.cancelButton;
    auto &operand = make<THIConstant>();

    // Running the constant makes it pull the field's current text and pass it on through its
    // result, so an entry of 9 is sent as "9" while the window is still showing.
    link(buttons.confirm.output(sendNumber), operand.run);
    pull(operand.source, operandField->textValue);
    link(operand.result, ports().send(RootDialogPorts::number));
    link(buttons.confirm.output(hideWindow), form().closeWindow);
    link(buttons.confirm.output(sendDone), ports().send(RootDialogPorts::done));
}

} // namespace velmo
