// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/extrafunctions/extrafunctionsdialog.h"

#include "elements/core/link.h"
#include "elements/core/thiformat.h"
#include "elements/widgets/thicombobox.h"
#include "elements/widgets/thiedit.h"

namespace velmo {

namespace place = layout::extrafunctionsdialog;

namespace {

// In list order, not sorted: the names as the list shows them and the piece spells them.
QStringList functionNames()
{
    return {QStringLiteral("Sqr"), QStringLiteral("sin"), QStringLiteral("cos"),
            QStringLiteral("tg"),  QStringLiteral("ctg"), QStringLiteral("asin"),
            QStringLiteral("acos")};
}

} // namespace

ExtraFunctionsDialog::ExtraFunctionsDialog(THIMultiElement &container, THIMainForm &owner)
    : DialogGraph(container, owner, {QT_TRANSLATE_NOOP("velmo", "Доп. действия"), place::kFrame})
{ }

void ExtraFunctionsDialog::makeOwnControls()
{
    // The argument field comes first in the Tab order although it lies below the list.
    argumentField = &makeField(place::kArgumentField, "", place::kArgumentLabel);
    functionBox = &makeList(place::kFunctionBox, functionNames(), place::kFunctionBoxName);
    const OkCancel buttons =
        makeOkCancel(place::kOk, "OK(Enter)", place::kCancel, kPieceConfirmSteps);
    okButton = &buttons.okButton;
    cancelButton = &buttons.cancelButton;
    THIFormat &piece = makePiece(buttons.confirm, "%1(%2)", 2);
    pull(piece.argument(1), functionBox->textValue);
    pull(piece.argument(2), argumentField->textValue);
}

} // namespace velmo
