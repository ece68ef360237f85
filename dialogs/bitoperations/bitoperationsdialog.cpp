// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/bitoperations/bitoperationsdialog.h"

#include "elements/core/link.h"
#include "elements/core/thiformat.h"
#include "elements/widgets/thicombobox.h"

namespace velmo {

namespace place = layout::bitoperationsdialog;

BitOperationsDialog::BitOperationsDialog(THIMultiElement &container, THIMainForm &owner)
    : DialogGraph(container, owner, {QT_TRANSLATE_NOOP("velmo", "Битовые операции"), place::kFrame})
{ }

void BitOperationsDialog::makeOwnControls()
{
    const OkCancel buttons =
        makeOkCancel(place::kOk, "OK(Enter)", place::kCancel, kPieceConfirmSteps);
    okButton = &buttons.okButton;
    cancelButton = &buttons.cancelButton;
    // Made last, so it comes last in the Tab order.
    operationBox =
        &makeList(place::kOperationBox,
                  QStringList {QStringLiteral("and"), QStringLiteral("or"), QStringLiteral("xor")},
                  place::kOperationBoxName);
    // One space on each side, so the operator stands apart from both operands.
    THIFormat &piece = makePiece(buttons.confirm, " %1 ", 1);
    pull(piece.argument(1), operationBox->textValue);
}

} // namespace velmo
