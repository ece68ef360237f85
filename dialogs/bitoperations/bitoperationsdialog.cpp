// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/bitoperations/bitoperationsdialog.h"

#include "elements/core/link.h"
#include "elements/core/thieditmulti.h"
#include "elements/core/thiformat.h"
#include "elements/core/thihub.h"
#include "elements/widgets/thiboxdrawmanager.h"
#include "elements/widgets/thicombobox.h"
#include "elements/widgets/thiimgbtn.h"

namespace velmo {

namespace place = layout::bitoperationsdialog;

BitOperationsDialog::BitOperationsDialog(THIMultiElement &container, THIMainForm &owner)
    : DialogGraph(container, owner, {"Битовые операции", place::kFrame})
{
    okButton = &makeButton(place::kOk, "OK(Enter)", kOkName);
    cancelButton = &makeButton(place::kCancel, "Отмена(Esc)", kCancelName);
    // Made last, so it comes last in the Tab order.
    auto &painter = make<THIBoxDrawManager>(THIBoxDrawManager::ColourSet::Lists);
    operationBox = &make<THIComboBox>(
        &form(),
        QRect(place::kOperationBox.left, place::kOperationBox.top, place::kOperationBox.width,
              place::kOperationBox.height),
        QStringList {QStringLiteral("and"), QStringLiteral("or"), QStringLiteral("xor")}, painter);
    operationBox->setAccessibleNames(QString::fromUtf8(place::kOperationBoxName));
    auto &ok = make<THIHub>(1, 3);
    // One space on each side, so the operator stands apart from both operands.
    auto &piece = make<THIFormat>(" %1 ", 1);

    link(okButton->clicked, ok.input(0));
    link(ok.output(0), piece.run);
    pull(piece.argument(1), operationBox->textValue);
    link(piece.result, ports().send(BitOperationsDialogPorts::piece));
    link(ok.output(1), ports().send(BitOperationsDialogPorts::done));
    link(ok.output(2), form().closeWindow);

    link(cancelButton->clicked, form().closeWindow);
    makeOkCancelKeys(ok.input(0));
}

} // namespace velmo
