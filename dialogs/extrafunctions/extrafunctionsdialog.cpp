// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/extrafunctions/extrafunctionsdialog.h"

#include "elements/core/link.h"
#include "elements/core/thieditmulti.h"
#include "elements/core/thiformat.h"
#include "elements/core/thihub.h"
#include "elements/widgets/thiboxdrawmanager.h"
#include "elements/widgets/thicombobox.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thiimgbtn.h"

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
    : DialogGraph(container, owner, {"Доп. действия", place::kFrame})
{
    // The argument field comes first in the Tab order although it lies below the list.
    argumentField = &makeField(place::kArgumentField, "", place::kArgumentLabel);
    auto &painter = make<THIBoxDrawManager>(THIBoxDrawManager::ColourSet::Lists);
    functionBox = &make<THIComboBox>(&form(),
                                     QRect(place::kFunctionBox.left, place::kFunctionBox.top,
                                           place::kFunctionBox.width, place::kFunctionBox.height),
                                     functionNames(), painter);
    functionBox->setAccessibleNames(QString::fromUtf8(place::kFunctionBoxName));
    okButton = &makeButton(place::kOk, "OK(Enter)", kOkName);
    cancelButton = &makeButton(place::kCancel, "Отмена(Esc)", kCancelName);
    auto &ok = make<THIHub>(1, 3);
    auto &piece = make<THIFormat>("%1(%2)", 2);

    link(okButton->clicked, ok.input(0));
    link(ok.output(0), piece.run);
    pull(piece.argument(1), functionBox->textValue);
    pull(piece.argument(2), argumentField->textValue);
    link(piece.result, ports().send(ExtraFunctionsDialogPorts::piece));
    link(ok.output(1), ports().send(ExtraFunctionsDialogPorts::done));
    link(ok.output(2), form().closeWindow);

    link(cancelButton->clicked, form().closeWindow);
    makeOkCancelKeys(ok.input(0));
}

} // namespace velmo
