// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/archivelistview.h"
#include "elements/widgets/thiedit.h"
#include "elements/widgets/thiimgbtn.h"
#include "elements/widgets/thimainform.h"
#include "mainwindow/keypadtable.h"
#include "tests/support/accessibletree.h"
#include "tests/support/maingraphfixture.h"

#include <QAccessible>
#include <QItemSelectionModel>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace velmo {
namespace {

using MainWindowAccessibilityTest = RunningGraphFixture;

QString nameOf(QObject *object)
{
    // Asks through the accessibility interface, as a screen reader would, instead of reading a
    // widget property. The object must have such an interface, since the result is used untested.
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

QString descriptionOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

TEST_F(MainWindowAccessibilityTest, EveryInteractiveControlHasAName)
{
    // The same list serves the name check and the counts below. The counts guard the name check: a
    // control missing from the list would otherwise go unnoticed.
    const std::vector<AccessibleControl> controls = interactiveControls(&graph().form);
    for (const AccessibleControl &control : controls)
        EXPECT_FALSE(control.name.isEmpty()) << control.path.toStdString();

    // 29 keypad buttons and strips, 4 title buttons, the line and the archive list.
    const auto count = [&](QAccessible::Role role) {
        return std::count_if(controls.begin(), controls.end(),
                             [role](const AccessibleControl &c) { return c.role == role; });
    };
    // Exact numbers, so adding or removing a control means changing them here, and the tab stop
    // total in TabReachesEveryControl with them.
    EXPECT_EQ(count(QAccessible::PushButton), 33);
    EXPECT_EQ(count(QAccessible::EditableText), 1);
    EXPECT_EQ(count(QAccessible::List), 1);
}

TEST_F(MainWindowAccessibilityTest, ButtonsAreNamedForWhatTheyDoAndDescribedByTheirHints)
{
    // An empty description is an expectation too: that button must report none. The plus button
    // shows that a hint is reported even when it equals the name.
    const struct
    {
        QPoint at;
        const char *name;
        const char *description;
    } rows[] = {
        {keypad::kSeven, "семь", ""},
        {keypad::kPlus, "плюс", "плюс"},
        {keypad::kClear, "сброс", ""},
        {keypad::kRemoveLast, "удалить последний символ",
         "Удалить последний символ(Bakspace или Delete)"},
        {keypad::kEquals, "равно", "найти результат(Enter)"},
        {keypad::kAboutStrip, "О программе", ""},
        {keypad::kMenuStrip, "доп. возможности", ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        THIImgBtn *button = buttonAt(row.at);
        // Ends the whole test, not just this row, because the next lines use the pointer.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->role(), QAccessible::PushButton);
        EXPECT_EQ(nameOf(button), QString::fromUtf8(row.name));
        EXPECT_EQ(descriptionOf(button), QString::fromUtf8(row.description));
    }
    // The title buttons, the line and the archive are reached through the fixture's objects, not
    // by a keypad position.
    const MainWindowControls &c = graph().controls;
    EXPECT_EQ(nameOf(c.closeButton), QStringLiteral("закрыть"));
    EXPECT_EQ(descriptionOf(c.closeButton), QStringLiteral("Закрыть"));
    EXPECT_EQ(nameOf(c.minimizeButton), QStringLiteral("свернуть"));
    EXPECT_EQ(nameOf(c.floatOnButton), QStringLiteral("поплавок: включить"));
    EXPECT_EQ(nameOf(c.floatOffButton), QStringLiteral("поплавок: выключить"));
    EXPECT_EQ(nameOf(c.expressionLine), QStringLiteral("Выражение"));
    EXPECT_EQ(nameOf(&archiveView()), QStringLiteral("Архив"));
}

TEST_F(MainWindowAccessibilityTest, EveryKeypadRowNamesItsButton)
{
    // A set drops repeats, so two rows with the same name leave it smaller than the table.
    std::set<std::string> names;
    for (const KeypadButton &row : kKeypad) {
        EXPECT_STRNE(row.name, "");
        names.insert(row.name);
    }
    EXPECT_EQ(names.size(), kKeypad.size()) << "two keypad buttons share a name";
}

TEST_F(MainWindowAccessibilityTest, ArchiveRowsAreListItemsNamedByTheirEqualities)
{
    click({keypad::kTwo, keypad::kPlus, keypad::kThree, keypad::kEquals});
    click({keypad::kClear, keypad::kSeven, keypad::kMod, keypad::kTwo, keypad::kEquals});
    click({keypad::kClear, keypad::kOne, keypad::kEquals});
    // Rows do not follow the order of entry: 1 was calculated last and stands first. The row
    // numbers used below depend on this order.
    ASSERT_EQ(archive(), (std::vector<std::string> {"1=1", "2+3=5", "7 mod 2=1"}));

    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&archiveView());
    ASSERT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 3);
    // Checks the links in both directions: from list to row by number, and from row back to its
    // list and number. Asking again must give the same pointer, not a fresh interface.
    for (int row = 0; row < 3; ++row) {
        QAccessibleInterface *item = list->child(row);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->text(QAccessible::Name).toStdString(), archive()[row]);
        EXPECT_EQ(item->parent(), list);
        EXPECT_EQ(list->indexOfChild(item), row);
        EXPECT_EQ(list->child(row), item) << "a row asked for twice is one interface";
    }

    // A row added in front moves the others down; each interface tells what its row shows now.
    QAccessibleInterface *first = list->child(0);
    // The new equality takes row 0, and the three older ones move down by one.
    click({keypad::kClear, keypad::kZero, keypad::kEquals});
    ASSERT_EQ(list->childCount(), 4);
    // This interface was fetched while row 0 showed 1=1. It now reads 0=0, so it stands for a row
    // number and not for a particular equality.
    EXPECT_EQ(first->text(QAccessible::Name), QStringLiteral("0=0"));
    EXPECT_EQ(list->child(3)->text(QAccessible::Name), QStringLiteral("7 mod 2=1"));

    // The selected row is the one a screen reader reads as selected and, with the focus, focused.
    selectArchiveRow(2);
    // Row 2 is 2+3=5 by now, after the insertion. Its neighbour is checked as well, so that a list
    // reporting every row as selected would fail.
    EXPECT_TRUE(list->child(2)->state().selected);
    EXPECT_FALSE(list->child(1)->state().selected);
    EXPECT_EQ(list->focusChild(), list->child(2));
    // A round trip through geometry: the centre of the rectangle the row reports must lead back to
    // that same row.
    const QRect place = list->child(2)->rect();
    EXPECT_EQ(list->childAt(place.center().x(), place.center().y()), list->child(2));

    clearArchive();
    // After clearing, no row may be handed out, and the interface fetched earlier must report
    // itself invalid. The call on it also requires that the interface object outlives its row.
    EXPECT_EQ(list->childCount(), 0);
    EXPECT_EQ(list->child(0), nullptr);
    EXPECT_FALSE(first->isValid());
}

TEST_F(MainWindowAccessibilityTest, TabReachesEveryControl)
{
    const std::vector<QWidget *> stops = tabStops(&graph().form);
    // 33 picture buttons, the line and the archive list.
    ASSERT_EQ(stops.size(), 35u);
    // Starts at the button for 1 and collects the widgets that Tab passes through.
    const std::vector<QWidget *> cycle = tabCycle(&graph().form, buttonAt(keypad::kOne));
    EXPECT_EQ(cycle.size(), stops.size()) << "Tab visits a control twice or misses one";
    // Size and set are both needed: the set alone would hide a control visited twice, and the size
    // alone would pass if one were repeated and another left out.
    EXPECT_EQ(std::set<QWidget *>(cycle.begin(), cycle.end()),
              std::set<QWidget *>(stops.begin(), stops.end()));
    // The comparison above would still hold if both lists lacked the same control, so the archive
    // and the line are looked up by themselves.
    EXPECT_TRUE(std::find(cycle.begin(), cycle.end(), &archiveView()) != cycle.end());
    EXPECT_TRUE(std::find(cycle.begin(), cycle.end(), graph().controls.expressionLine)
                != cycle.end());
}

} // namespace
} // namespace velmo
