// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/power/powerdialog.h"

#include "elements/core/link.h"
#include "elements/core/thiconstant.h"
#include "elements/core/thieditmulti.h"
#include "elements/core/thihub.h"
#include "elements/widgets/thiedit.h"

namespace velmo {

namespace place = layout::powerdialog;

namespace {

// The window hides first; the main window then takes both texts and, last, the done signal.
enum ConfirmStep {
    // Each enumerator is the number of an output of buttons.confirm, not of a dialog port:
    // sendExponent is step 1 but leaves through PowerDialogPorts::exponent, output 0.
    hideWindow,
    sendExponent,
    sendBase,
    sendDone,
    // Must stay last: its value, 4, is the step count handed to makeOkCancel.
    confirmSteps
};

} // namespace

PowerDialog::PowerDialog(THIMultiElement &container, THIMainForm &owner)
    : DialogGraph(container, owner, {"x^y", place::kFrame})
{ }

void PowerDialog::makeOwnControls()
{
    baseField = &makeField(place::kBaseField,
                           QT_TRANSLATE_NOOP("velmo", "Число которое нужно возветси в степень"),
                           place::kBaseLabel);
    exponentField = &makeField(place::kExponentField,
                               QT_TRANSLATE_NOOP("velmo", "Степень в которое нужно возвести число"),
                               place::kExponentLabel);
    const OkCancel buttons = makeOkCancel(place::kOk, QT_TRANSLATE_NOOP("velmo", "ОК(Enter)"),
                                          place::kCancel, confirmSteps);
    okButton = &buttons.okButton;
    cancelButton = &buttons.cancelButton;
    // The owner keeps both elements, so links to them stay valid after this method returns.
    auto &exponent = make<THIConstant>();
    auto &base = make<THIConstant>();

    link(buttons.confirm.output(hideWindow), form().closeWindow);
    link(buttons.confirm.output(sendExponent), exponent.run);
    // Only the link is made here; the field is read when the step runs, so the text sent is the
    // one standing at OK.
    pull(exponent.source, exponentField->textValue);
    link(exponent.result, ports().send(PowerDialogPorts::exponent));
    // With base 2 and exponent 10, "10" goes out first, then "2".
    link(buttons.confirm.output(sendBase), base.run);
    pull(base.source, baseField->textValue);
    link(base.result, ports().send(PowerDialogPorts::base));
    // Comes last so that the receiver already holds both texts when it acts.
    link(buttons.confirm.output(sendDone), ports().send(PowerDialogPorts::done));
}

} // namespace velmo
