// SPDX-License-Identifier: GPL-3.0-or-later
#include "elements/widgets/qtpopupmenu.h"

#include "tests/support/scopedlanguage.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>

namespace velmo {
namespace {

// Checks that QtPopupMenu builds a QMenu from a tree of items and that choiceFor leads from an
// action back to the caption and index of its item. One item list serves all the tests, with
// submenus, plain items, quotes and an "&" among its captions. No menu is shown: the tests pick
// actions out of the built menu and hand them to choiceFor along with the list the menu was made
// from.
const std::vector<MenuItem> kItems = {
    {"Вставить в строку примера", {{"левую часть(без знака \"=\")", {}}, {"правую", {}}}},
    {"a&b", {}},
    {"Копировать", {{"x", {}}, {"y", {}}, {"z", {}}}},
    {"Очистить архив", {}},
};

TEST(QtPopupMenuTest, BuildsTheItemTree)
{
    QtPopupMenu popup;
    const std::unique_ptr<QMenu> menu = popup.createMenu(kItems);
    const QList<QAction *> top = menu->actions();
    ASSERT_EQ(top.size(), 4);
    EXPECT_EQ(top[0]->text(), QStringLiteral("Вставить в строку примера"));
    ASSERT_NE(top[0]->menu(), nullptr);
    EXPECT_EQ(top[0]->menu()->actions().size(), 2);
    EXPECT_EQ(top[0]->menu()->actions()[0]->text(), QStringLiteral("левую часть(без знака \"=\")"));
    // Doubled, the "&" is shown as itself instead of marking a mnemonic.
    EXPECT_EQ(top[1]->text(), QStringLiteral("a&&b"));
    EXPECT_EQ(top[1]->menu(), nullptr);
    EXPECT_EQ(top[2]->menu()->actions().size(), 3);
    EXPECT_EQ(top[3]->menu(), nullptr);
    for (const QAction *action : top)
        EXPECT_FALSE(action->isSeparator());
}

struct ChoiceCase
{
    int top;
    int sub; // -1 for a top-level item
    const char *caption;
    // Counts the choosable items in reading order; an item that only opens a submenu takes no
    // number.
    int index;
};

// The headers are skipped in the count: the first submenu gives 0 and 1, "a&b" is 2, then x, y and
// z are 3, 4 and 5, and the last item is 6.
constexpr ChoiceCase kChoices[] = {
    {0, 0, "левую часть(без знака \"=\")", 0},
    {0, 1, "правую", 1},
    {1, -1, "a&b", 2},
    {2, 2, "z", 5},
    {3, -1, "Очистить архив", 6},
};

TEST(QtPopupMenuTest, ReportsTheChosenCaptionAndItsIndex)
{
    QtPopupMenu popup;
    const std::unique_ptr<QMenu> menu = popup.createMenu(kItems);
    for (const ChoiceCase &row : kChoices) {
        SCOPED_TRACE(row.caption);
        QAction *action = menu->actions()[row.top];
        // For a submenu entry, the action found so far is only the header; the chosen one is
        // inside its menu.
        if (row.sub >= 0)
            action = action->menu()->actions()[row.sub];
        const std::optional<MenuChoice> choice = QtPopupMenu::choiceFor(kItems, action);
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(choice->caption, row.caption);
        EXPECT_EQ(choice->index, row.index);
    }
}

// The menu shows each caption in the run's language and answers with the caption as given, which
// is what the dispatchers match in every language.
TEST(QtPopupMenuTest, ShowsTranslatedCaptionsAndReportsTheGivenOnes)
{
    // Set before the menu is built and kept until the test ends, so building and looking up both
    // happen in English.
    const ScopedLanguage english(UiLanguage::English);
    QtPopupMenu popup;
    const std::unique_ptr<QMenu> menu = popup.createMenu(kItems);
    const QList<QAction *> top = menu->actions();
    EXPECT_EQ(top[0]->text(), QStringLiteral("Insert into the line"));
    EXPECT_EQ(top[0]->menu()->actions()[0]->text(), QStringLiteral("left side (without \"=\")"));
    EXPECT_EQ(top[3]->text(), QStringLiteral("Clear history"));
    // A text the translation does not know is shown as it is.
    EXPECT_EQ(top[1]->text(), QStringLiteral("a&&b"));

    // The action reads "Clear history", yet the answer must carry the Russian caption from kItems.
    const std::optional<MenuChoice> cleared = QtPopupMenu::choiceFor(kItems, top[3]);
    ASSERT_TRUE(cleared.has_value());
    EXPECT_EQ(cleared->caption, "Очистить архив");
    const std::optional<MenuChoice> left =
        QtPopupMenu::choiceFor(kItems, top[0]->menu()->actions()[0]);
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(left->caption, "левую часть(без знака \"=\")");
}

TEST(QtPopupMenuTest, DismissedMenuAndSubmenuHeadersReportNothing)
{
    QtPopupMenu popup;
    const std::unique_ptr<QMenu> menu = popup.createMenu(kItems);
    // QMenu::exec() returns a null action when the menu is closed without a choice.
    EXPECT_FALSE(QtPopupMenu::choiceFor(kItems, nullptr).has_value());
    // The first item has a submenu, so its action is a header and no choice.
    EXPECT_FALSE(QtPopupMenu::choiceFor(kItems, menu->actions()[0]).has_value());
}

} // namespace
} // namespace velmo
