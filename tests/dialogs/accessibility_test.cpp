// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/bitoperations/bitoperationsdialog.h"
#include "dialogs/extrafunctions/extrafunctionsdialog.h"
#include "dialogs/power/powerdialog.h"
#include "dialogs/root/rootdialog.h"
#include "elements/widgets/thicombobox.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thiimgbtn.h"
#include "tests/dialogs/dialogfixture.h"
#include "tests/support/accessibletree.h"

#include <QAccessible>

#include <set>

namespace velmo {
namespace {

using DialogAccessibilityTest = DialogFixture;

// Checks the dialogs as a screen reader meets them, through QAccessible interfaces and not through
// widget properties. The first test opens the dialog of every container, collects its interactive
// controls and follows Tab around the window. The other two hold the controls of the power, root,
// extra functions and bit operations dialogs to exact names, roles and hints. The windows and
// controls come from DialogFixture, and the tree and Tab walks from the accessibletree helpers.
QString nameOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

QString descriptionOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

// Whatever controls a dialog has, a screen reader can name each one and Tab reaches each one.
TEST_F(DialogAccessibilityTest, EveryDialogNamesItsControlsAndTabReachesThem)
{
    // Counts controls over all dialogs, so that the test cannot pass by finding none. The minimum
    // of 14 matches the six fields and lists and the eight OK and Cancel buttons named in the
    // tests below.
    std::size_t walked = 0;
    for (THIMultiElement *container : dialogContainers()) {
        THIMainForm &window = dialogOf(container).form();
        SCOPED_TRACE(window.windowTitle().toStdString());
        open(container);
        const std::vector<AccessibleControl> controls = interactiveControls(&window);
        walked += controls.size();
        for (const AccessibleControl &control : controls)
            EXPECT_FALSE(control.name.isEmpty()) << control.path.toStdString();

        const std::vector<QWidget *> stops = tabStops(&window);
        // front() needs at least one element, so a dialog without Tab stops is left out.
        if (!stops.empty()) {
            // Both comparisons are needed. With stops A, B and C, a cycle of A, B, B has the right
            // size but the wrong set, and a cycle of A, B, C, B has the right set but the wrong
            // size.
            const std::vector<QWidget *> cycle = tabCycle(&window, stops.front());
            EXPECT_EQ(cycle.size(), stops.size()) << "Tab visits a control twice or misses one";
            EXPECT_EQ(std::set<QWidget *>(cycle.begin(), cycle.end()),
                      std::set<QWidget *>(stops.begin(), stops.end()));
        }
        window.hide();
    }
    // At least the piece dialogs' fields, lists and buttons were seen.
    EXPECT_GE(walked, 14u);
}

TEST_F(DialogAccessibilityTest, FieldsAndListsAreNamedAfterTheirLabels)
{
    const struct
    {
        // The common base class lets text fields and combo boxes share one table.
        QWidget *control;
        const char *name;
        QAccessible::Role role;
    } rows[] = {
        {power().baseField, layout::powerdialog::kBaseLabel, QAccessible::EditableText},
        {power().exponentField, layout::powerdialog::kExponentLabel, QAccessible::EditableText},
        {root().operandField, layout::rootdialog::kOperandLabel, QAccessible::EditableText},
        {extraFunctions().argumentField, layout::extrafunctionsdialog::kArgumentLabel,
         QAccessible::EditableText},
        {extraFunctions().functionBox, layout::extrafunctionsdialog::kFunctionBoxName,
         QAccessible::ComboBox},
        {bitOperations().operationBox, layout::bitoperationsdialog::kOperationBoxName,
         QAccessible::ComboBox},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The layout constants are plain char strings in UTF-8, hence the conversion before
        // comparing.
        EXPECT_EQ(nameOf(row.control), QString::fromUtf8(row.name));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(row.control)->role(), row.role);
    }
    // The rows above compare with the layout constants and would follow a change in them; this
    // literal pins the text itself.
    EXPECT_EQ(nameOf(power().baseField), QStringLiteral("Число:"));
    EXPECT_EQ(descriptionOf(root().operandField), QStringLiteral("Число для извлечения корня"));
}

TEST_F(DialogAccessibilityTest, OkAndCancelAreNamedAndDescribedByTheirHints)
{
    const struct
    {
        THIImgBtn *ok;
        THIImgBtn *cancel;
    } dialogs[] = {
        {power().okButton, power().cancelButton},
        {root().okButton, root().cancelButton},
        {extraFunctions().okButton, extraFunctions().cancelButton},
        {bitOperations().okButton, bitOperations().cancelButton},
    };
    for (const auto &dialog : dialogs) {
        SCOPED_TRACE(dialog.ok->window()->windowTitle().toStdString());
        EXPECT_EQ(nameOf(dialog.ok), QStringLiteral("ОК"));
        // Only the ending is checked for OK, which leaves each dialog free to word the rest of its
        // hint. Cancel must have the same full text in all four.
        EXPECT_TRUE(descriptionOf(dialog.ok).endsWith(QStringLiteral("(Enter)")));
        EXPECT_EQ(nameOf(dialog.cancel), QStringLiteral("Отмена"));
        EXPECT_EQ(descriptionOf(dialog.cancel), QStringLiteral("Отмена(Esc)"));
    }
}

} // namespace
} // namespace velmo
