// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/baseconversion/baseconversiondialog.h"

#include "dialogs/baseconversion/baseconversiongraph.h"
#include "elements/core/link.h"
#include "elements/core/thiconstant.h"
#include "elements/core/thiindexrouter.h"
#include "elements/core/thipopupmenu.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thiimgbtn.h"

#include <array>

namespace velmo {

namespace place = layout::baseconversiondialog;

namespace {

// Both system menus, one caption per line; the alphabets below follow the same order.
constexpr char kSystems[] = "Двоичная\r\n"
                            "Восьмиричная\r\n"
                            "Десятичная\r\n"
                            "Шестнадцатиричная\r\n";
constexpr std::array<const char *, 4> kAlphabets {"01", "01234567", "0123456789",
                                                  "0123456789ABCDEF"};

} // namespace

BaseConversionDialog::BaseConversionDialog(THIMultiElement &container, THIMainForm &owner)
    : DialogGraph(container, owner, {"Перевод чисел в другие системы", place::kFrame})
{
    targetField = &makeField(place::kTargetField);
    targetField->setText(QStringLiteral("ABCDEF"));
    resultField = &makeField(place::kResultField);
    sourceField = &makeField(place::kSourceField);
    sourceField->setText(QStringLiteral("0123456789"));
    numberField = &makeField(place::kNumberField);
    numberField->setText(QStringLiteral("9"));
    convertButton = &makeButton(place::kConvert, "Перевести!");
    sourceSystemsButton = &makeButton(place::kSourceSystems, "");
    targetSystemsButton = &makeButton(place::kTargetSystems, "");

    // Screen readers hear the labels that the background picture shows.
    targetField->setAccessibleName(QString::fromUtf8(place::kTargetLabel));
    resultField->setAccessibleName(QString::fromUtf8(place::kResultLabel));
    sourceField->setAccessibleName(QString::fromUtf8(place::kSourceLabel));
    numberField->setAccessibleName(QString::fromUtf8(place::kNumberLabel));
    convertButton->setAccessibleName(QStringLiteral("Перевести"));
    convertButton->setAccessibleDescription(QStringLiteral("Перевести!"));
    sourceSystemsButton->setAccessibleName(QStringLiteral("Выбрать исходную систему"));
    targetSystemsButton->setAccessibleName(QStringLiteral("Выбрать нужную систему"));

    // Each menu's choice goes by its index to the emitter of that alphabet, which writes it into
    // the field with the caret kept where it was.
    const std::vector<MenuItem> systems = THIPopupMenu::itemsFromLines(kSystems);
    const auto wireSystems = [&](THIImgBtn &button, THIEdit &field) -> THIPopupMenu & {
        auto &menu = make<THIPopupMenu>(systems);
        auto &router = make<THIIndexRouter>(static_cast<int>(kAlphabets.size()));
        link(button.clicked, menu.popup);
        link(menu.chosenIndex, router.route);
        for (std::size_t index = 0; index < kAlphabets.size(); ++index) {
            auto &alphabet = make<THIConstant>(TData(kAlphabets[index]));
            link(router.output(static_cast<int>(index)), alphabet.run);
            link(alphabet.result, field.write);
        }
        return menu;
    };
    sourceSystems = &wireSystems(*sourceSystemsButton, *sourceField);
    targetSystems = &wireSystems(*targetSystemsButton, *targetField);

    // A fresh conversion for each click, reading the fields as they are at that moment.
    BaseConversionPorts conversion(BaseConversionGraph::makeContainer(*this));
    link(convertButton->clicked, conversion.convert);
    pull(conversion.number, numberField->textValue);
    pull(conversion.sourceAlphabet, sourceField->textValue);
    pull(conversion.targetAlphabet, targetField->textValue);
    link(conversion.converted, resultField->write);
}

} // namespace velmo
