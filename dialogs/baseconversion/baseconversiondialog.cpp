// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/baseconversion/baseconversiondialog.h"

#include "dialogs/baseconversion/baseconversiongraph.h"
#include "elements/core/link.h"
#include "elements/core/thiconstant.h"
#include "elements/core/thiindexrouter.h"
#include "elements/core/thipopupmenu.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thiimgbtn.h"
#include "elements/widgets/uitext.h"

#include <array>

namespace velmo {

namespace place = layout::baseconversiondialog;

namespace {

constexpr char kConvertHint[] = QT_TRANSLATE_NOOP("velmo", "Перевести!");

// Both system menus offer these, in this order; a choice writes the system's alphabet.
struct NumberSystem
{
    // The macro only marks the text for translation and leaves it unchanged, so this is still the
    // source text.
    const char *caption;
    // A character's place is its digit value and the length is the base: in the last row "A"
    // stands at index 10 of 16.
    const char *alphabet;
};
// A row's position is at once its menu index and its router output. The menus and the wiring both
// take their size from this array, so a new row reaches both without other changes.
constexpr std::array<NumberSystem, 4> kSystems {{
    {QT_TRANSLATE_NOOP("velmo", "Двоичная"), "01"},
    {QT_TRANSLATE_NOOP("velmo", "Восьмиричная"), "01234567"},
    {QT_TRANSLATE_NOOP("velmo", "Десятичная"), "0123456789"},
    {QT_TRANSLATE_NOOP("velmo", "Шестнадцатиричная"), "0123456789ABCDEF"},
}};

// Must keep the order of kSystems, since the index of the chosen item later selects the alphabet.
std::vector<MenuItem> systemsMenu()
{
    std::vector<MenuItem> items;
    for (const NumberSystem &system : kSystems)
        items.push_back({system.caption, {}});
    return items;
}

} // namespace

BaseConversionDialog::BaseConversionDialog(THIMultiElement &container, THIMainForm &owner)
    : DialogGraph(container, owner,
                  {QT_TRANSLATE_NOOP("velmo", "Перевод чисел в другие системы"), place::kFrame})
{ }

// Fields and buttons are made first because the wiring below dereferences their pointers.
void BaseConversionDialog::makeOwnControls()
{
    // Screen readers hear the labels that the background picture shows.
    targetField = &makeField(place::kTargetField, "", place::kTargetLabel);
    // With these starting texts the first click turns decimal 9 into base 6, where A is 0 and F is
    // 5: 9 = 1 * 6 + 3, written "BD".
    targetField->setText(QStringLiteral("ABCDEF"));
    resultField = &makeField(place::kResultField, "", place::kResultLabel);
    sourceField = &makeField(place::kSourceField, "", place::kSourceLabel);
    sourceField->setText(QStringLiteral("0123456789"));
    numberField = &makeField(place::kNumberField, "", place::kNumberLabel);
    numberField->setText(QStringLiteral("9"));
    convertButton = &makeButton(place::kConvert, kConvertHint, place::kConvertName);
    convertButton->setAccessibleDescription(uiText(kConvertHint));
    sourceSystemsButton = &makeButton(place::kSourceSystems, "", place::kSourceSystemsName);
    targetSystemsButton = &makeButton(place::kTargetSystems, "", place::kTargetSystemsName);

    // Each menu's choice goes by its index to the emitter of that alphabet, which writes it into
    // the field with the caret kept where it was.
    const std::vector<MenuItem> systems = systemsMenu();
    // Builds one chain from button to field and is called once for each side, so the two menus
    // share no elements. Choosing the third item sends index 2 to the router, whose output 2 runs
    // the constant that writes "0123456789" into the field.
    const auto wireSystems = [&](THIImgBtn &button, THIEdit &field) -> THIPopupMenu & {
        auto &menu = make<THIPopupMenu>(systems);
        auto &router = make<THIIndexRouter>(static_cast<int>(kSystems.size()));
        link(button.clicked, menu.popup);
        link(menu.chosenIndex, router.route);
        for (std::size_t index = 0; index < kSystems.size(); ++index) {
            // One constant for each system and side, eight in all, since every constant is linked
            // to a single field.
            auto &alphabet = make<THIConstant>(TData(kSystems[index].alphabet));
            link(router.output(static_cast<int>(index)), alphabet.run);
            link(alphabet.result, field.write);
        }
        return menu;
    };
    sourceSystems = &wireSystems(*sourceSystemsButton, *sourceField);
    targetSystems = &wireSystems(*targetSystemsButton, *targetField);

    // A fresh conversion for each click, reading the fields as they are at that moment.
    THIMultiElement &conversion = BaseConversionGraph::makeContainer(*this);
    // Only the click starts a conversion; editing a field does not. The three pulls supply the
    // texts when the conversion asks for them.
    link(convertButton->clicked, conversion.input(BaseConversionPorts::convert));
    pull(conversion.data(BaseConversionPorts::number), numberField->textValue);
    pull(conversion.data(BaseConversionPorts::sourceAlphabet), sourceField->textValue);
    pull(conversion.data(BaseConversionPorts::targetAlphabet), targetField->textValue);
    // Nothing is sent when no digit can be written, for example with an empty target alphabet, so
    // the result field then keeps its earlier text.
    link(conversion.output(BaseConversionPorts::converted), resultField->write);
}

} // namespace velmo
