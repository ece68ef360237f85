// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/archive/archivepanelharness.h"

#include "archive/archivelistview.h"
#include "tests/support/scopedlanguage.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace velmo {
namespace {

using Texts = std::vector<std::string>;

// These captions pick popup items by text. The remark in brackets sets the two insert captions
// apart from the copy captions, so a caption alone names one item.
const std::string kInsertLeft = "левую часть(без знака \"=\")";
const std::string kInsertRight = "правую часть(без знака \"=\")";
const std::string kCopyLeft = "левую часть";
const std::string kCopyRight = "правую часть";
const std::string kCopyWhole = "всё равенство";
const std::string kClear = "Очистить архив";

// One line per item: "header>caption" inside a submenu, "caption" at the top.
Texts flatten(const std::vector<MenuItem> &items, const std::string &prefix = {})
{
    // A parent comes before its children, and the prefix grows with each level: item "a" with
    // child "b" gives "a" and then "a>b".
    Texts lines;
    for (const MenuItem &item : items) {
        lines.push_back(prefix + item.caption);
        const Texts children = flatten(item.children, prefix + item.caption + ">");
        lines.insert(lines.end(), children.begin(), children.end());
    }
    return lines;
}

TEST(ArchivePanelTest, SortsEqualitiesAsTheyArrive)
{
    ArchivePanelHarness panel;
    panel.add("2+2=4");
    panel.add("10-1=9");
    panel.add("2+2=4");
    // Order is by text, not by value: "10-1=9" comes first because "1" sorts before "2". The
    // repeated equality keeps both of its rows.
    EXPECT_EQ(panel.rows(), (Texts {"10-1=9", "2+2=4", "2+2=4"}));
}

TEST(ArchivePanelTest, PlacesTheListInItsBlackFrame)
{
    ArchivePanelHarness panel;
    const QWidget *frame = panel.view().parentWidget();
    EXPECT_EQ(frame->parentWidget(), &panel.host());
    EXPECT_EQ(frame->geometry(), QRect(10, 55, 278, 74));
    EXPECT_EQ(frame->palette().color(QPalette::Window), QColor(Qt::black));
    // This geometry is relative to the frame, whose size is 278×74. The list therefore leaves 3
    // black pixels at the right and 4 at the bottom.
    EXPECT_EQ(panel.view().geometry(), QRect(0, 0, 275, 70));
    EXPECT_EQ(panel.view().palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(panel.view().font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(panel.view().font().pointSize(), 8);
}

TEST(ArchivePanelTest, RightPressShowsTheArchiveMenu)
{
    ArchivePanelHarness panel;
    panel.add("2+2=4");
    // The answer is given before the press, because the popup opens and is answered while the
    // press is being handled.
    panel.popup.dismiss();
    panel.pressOn(0, Qt::RightButton);
    ASSERT_EQ(panel.popup.shown().size(), 1u);
    const Texts expected = {
        "Вставить в строку примера",
        "Вставить в строку примера>левую часть(без знака \"=\")",
        "Вставить в строку примера>правую часть(без знака \"=\")",
        "Копировать в буфер обмена",
        "Копировать в буфер обмена>левую часть",
        "Копировать в буфер обмена>правую часть",
        "Копировать в буфер обмена>всё равенство",
        "Очистить архив",
    };
    // No row was selected, yet the menu is complete: its items do not depend on the selection.
    EXPECT_EQ(flatten(panel.popup.shown().front()), expected);
    EXPECT_TRUE(panel.left.received().empty());
    EXPECT_TRUE(panel.clipboard.history().empty());
}

struct ButtonCase
{
    const char *name;
    Qt::MouseButton button;
    std::size_t popups;
};

const ButtonCase kButtons[] = {
    {"left", Qt::LeftButton, 0},
    {"middle", Qt::MiddleButton, 0},
    {"right", Qt::RightButton, 1},
};

TEST(ArchivePanelTest, OnlyTheRightButtonOpensThePopup)
{
    ArchivePanelHarness panel;
    panel.add("2+2=4");
    for (const ButtonCase &row : kButtons) {
        SCOPED_TRACE(row.name);
        // The list of shown popups grows through the whole loop, so each case looks only at the
        // difference.
        const std::size_t before = panel.popup.shown().size();
        panel.popup.dismiss();
        panel.pressOn(0, row.button);
        EXPECT_EQ(panel.popup.shown().size() - before, row.popups);
    }
}

TEST(ArchivePanelTest, SecondRightPressOfADoubleClickOpensThePopupAgain)
{
    ArchivePanelHarness panel;
    panel.add("2+2=4");
    // One dismissal for each of the two popups expected below.
    panel.popup.dismiss();
    panel.popup.dismiss();
    const QPoint at = panel.centreOf(0);
    QTest::mousePress(panel.view().viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(panel.view().viewport(), Qt::RightButton, {}, at);
    // Qt reports the second press of a double click as a double-click event and not as a plain
    // press, so the list has to open the popup for that event too.
    QTest::mouseDClick(panel.view().viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(panel.view().viewport(), Qt::RightButton, {}, at);
    EXPECT_EQ(panel.popup.shown().size(), 2u);
}

TEST(ArchivePanelTest, PopupOpensOnThePressBeforeTheRelease)
{
    ArchivePanelHarness panel;
    panel.add("2+2=4");
    panel.popup.dismiss();
    const QPoint at = panel.centreOf(0);
    QTest::mousePress(panel.view().viewport(), Qt::RightButton, {}, at);
    // Counted between press and release to show that the press alone opens the popup. The second
    // count shows that the release adds no other.
    EXPECT_EQ(panel.popup.shown().size(), 1u);
    QTest::mouseRelease(panel.view().viewport(), Qt::RightButton, {}, at);
    EXPECT_EQ(panel.popup.shown().size(), 1u);
}

struct ActionCase
{
    const char *entry; // "" leaves the list without a selection
    std::string caption;
    // In these three lists {} means that nothing was sent, while {""} means that one empty text
    // was sent.
    Texts left;
    Texts right;
    Texts clipboard;
};

// An entry is split at its first "=": "2=2=1" has the left side "2" and the right side "2=1".
// Without a "=" there are no sides to insert or copy, but the whole text can still be copied.
const ActionCase kActions[] = {
    {"2+2=4", kInsertLeft, {"2+2"}, {}, {}},
    {"2+2=4", kInsertRight, {}, {"4"}, {}},
    {"2+2=4", kCopyLeft, {}, {}, {"2+2"}},
    {"2+2=4", kCopyRight, {}, {}, {"4"}},
    {"2+2=4", kCopyWhole, {}, {}, {"2+2=4"}},
    {"sqrt(16)=4", kInsertLeft, {"sqrt(16)"}, {}, {}},
    {"2=2=1", kInsertLeft, {"2"}, {}, {}},
    {"2=2=1", kInsertRight, {}, {"2=1"}, {}},
    {"2=2=1", kCopyRight, {}, {}, {"2=1"}},
    // The empty left side of an empty expression's equality is still a side: it empties.
    {"=0", kInsertLeft, {""}, {}, {}},
    {"=0", kCopyLeft, {}, {}, {""}},
    {"no sign", kInsertLeft, {}, {}, {}},
    {"no sign", kInsertRight, {}, {}, {}},
    {"no sign", kCopyLeft, {}, {}, {}},
    {"no sign", kCopyWhole, {}, {}, {"no sign"}},
    {"", kInsertLeft, {}, {}, {}},
    {"", kInsertRight, {}, {}, {}},
    {"", kCopyLeft, {}, {}, {}},
    {"", kCopyRight, {}, {}, {}},
    // Without a selection the clipboard keeps what the user had put there.
    {"", kCopyWhole, {}, {}, {}},
};

TEST(ArchivePanelActionsTest, EachPopupItemActsOnTheSelectedEntry)
{
    for (const ActionCase &row : kActions) {
        SCOPED_TRACE(std::string(row.entry) + " / " + row.caption);
        ArchivePanelHarness panel;
        // This second entry makes an action on the wrong row show up as a wrong text. It also
        // gives the cases without a selection a row to press on.
        panel.add("1+1=2");
        if (*row.entry != '\0') {
            panel.add(row.entry);
            const Texts rows = panel.rows();
            // The row has to be looked up because sorting decides it: "=0" lands above "1+1=2" and
            // "2+2=4" below it.
            panel.clickRow(
                static_cast<int>(std::find(rows.begin(), rows.end(), row.entry) - rows.begin()));
            ASSERT_EQ(panel.selected(), row.entry);
        }
        panel.choose(row.caption);
        EXPECT_EQ(panel.left.texts(), row.left);
        EXPECT_EQ(panel.right.texts(), row.right);
        EXPECT_EQ(panel.clipboard.history(), row.clipboard);
    }
}

TEST(ArchivePanelTest, RightPressOnAnotherRowActsOnTheSelectedEntry)
{
    ArchivePanelHarness panel;
    panel.add("1=1");
    panel.add("2=2");
    panel.add("3=3");
    panel.clickRow(0);
    // The press lands on "3=3" while "1=1" is selected. The popup acts on the selection, and the
    // right press does not move it.
    panel.chooseOver(2, kCopyWhole);
    EXPECT_EQ(panel.clipboard.history(), Texts {"1=1"});
    EXPECT_EQ(panel.selected(), "1=1");
}

TEST(ArchivePanelTest, RightPressWithoutASelectionSelectsNothing)
{
    ArchivePanelHarness panel;
    panel.add("1=1");
    panel.popup.dismiss();
    panel.pressOn(0, Qt::RightButton);
    // selectedRow() gives -1 when nothing is selected.
    EXPECT_EQ(panel.view().selectedRow(), -1);
}

TEST(ArchivePanelTest, AddingKeepsTheSelectedEntrySelected)
{
    ArchivePanelHarness panel;
    panel.add("5=5");
    panel.clickRow(0);
    panel.add("1=1");
    panel.add("2=2");
    panel.add("9=9");
    EXPECT_EQ(panel.rows(), (Texts {"1=1", "2=2", "5=5", "9=9"}));
    // "1=1" and "2=2" land above the selected entry and push it from row 0 to row 2, while "9=9"
    // lands below and moves nothing. The selection follows the entry, not the row number.
    EXPECT_EQ(panel.view().selectedRow(), 2);
    panel.choose(kCopyWhole);
    EXPECT_EQ(panel.clipboard.history(), Texts {"5=5"});
}

TEST(ArchivePanelTest, AddingSelectsNothing)
{
    ArchivePanelHarness panel;
    panel.add("1=1");
    panel.add("2=2");
    EXPECT_EQ(panel.view().selectedRow(), -1);
}

TEST(ArchivePanelTest, ArrowKeysMoveTheSelection)
{
    ArchivePanelHarness panel;
    panel.add("1=1");
    panel.add("2=2");
    panel.add("3=3");
    panel.view().setFocus();
    // With nothing selected, the first Down selects row 0 instead of stepping past it.
    QTest::keyClick(&panel.view(), Qt::Key_Down);
    EXPECT_EQ(panel.selected(), "1=1");
    QTest::keyClick(&panel.view(), Qt::Key_Down);
    EXPECT_EQ(panel.selected(), "2=2");
    QTest::keyClick(&panel.view(), Qt::Key_Up);
    EXPECT_EQ(panel.selected(), "1=1");
}

// The list can be cleared in two ways, by the popup's item or through the container's clear input,
// and both must leave the same state.
struct ClearCase
{
    const char *name;
    bool fromPopup;
};

const ClearCase kClears[] = {{"popup item", true}, {"clear input", false}};

TEST(ArchivePanelClearTest, ClearingEmptiesTheListAndTheSelection)
{
    for (const ClearCase &row : kClears) {
        SCOPED_TRACE(row.name);
        ArchivePanelHarness panel;
        panel.add("1=1");
        panel.add("2=2");
        panel.clickRow(1);
        if (row.fromPopup)
            panel.choose(kClear);
        else
            panel.clear();
        EXPECT_TRUE(panel.rows().empty());
        EXPECT_EQ(panel.view().selectedRow(), -1);

        panel.add("3=3");
        // An entry added after clearing must not inherit the old selection. The two choices below
        // confirm it from outside, as they send nothing to the left output or the clipboard.
        EXPECT_EQ(panel.view().selectedRow(), -1);
        panel.choose(kInsertLeft);
        panel.choose(kCopyWhole);
        EXPECT_TRUE(panel.left.received().empty());
        EXPECT_TRUE(panel.clipboard.history().empty());
    }
}

TEST(ArchivePanelTest, DismissedPopupDoesNothing)
{
    ArchivePanelHarness panel;
    panel.add("2+2=4");
    // An entry is selected so that an action run by mistake would have something to send or clear.
    panel.clickRow(0);
    panel.popup.dismiss();
    panel.pressOn(0, Qt::RightButton);
    EXPECT_TRUE(panel.left.received().empty());
    EXPECT_TRUE(panel.right.received().empty());
    EXPECT_TRUE(panel.clipboard.history().empty());
    EXPECT_EQ(panel.rows(), Texts {"2+2=4"});
}

TEST(ArchivePanelTest, LongListScrollsARowAtATime)
{
    ArchivePanelHarness panel;
    // Ten entries, "10=10" to "19=19". With two digits each, text order equals numeric order, so
    // row n holds the number 10 + n.
    for (int n = 10; n < 20; ++n)
        panel.add(std::to_string(n) + "=" + std::to_string(n));
    QCoreApplication::processEvents();
    const QScrollBar *bar = panel.view().verticalScrollBar();
    // 70 pixels hold three whole rows of 20; the last scroll position shows the last three.
    EXPECT_EQ(bar->maximum(), 10 - 3);
    // The bar may become visible only after further events, so the test waits up to a second for
    // it.
    EXPECT_TRUE(QTest::qWaitFor([bar] { return bar->isVisible(); }, 1000));

    panel.clickRow(8);
    EXPECT_EQ(panel.selected(), "18=18");
    const QRect shown = panel.view().visualRect(panel.view().model()->index(8, 0));
    // The whole row has to be visible, not just a part of it.
    EXPECT_TRUE(panel.view().viewport()->rect().contains(shown));

    QTest::keyClick(&panel.view(), Qt::Key_Home);
    EXPECT_EQ(panel.selected(), "10=10");
    EXPECT_EQ(bar->value(), 0);
    QTest::keyClick(&panel.view(), Qt::Key_End);
    EXPECT_EQ(panel.selected(), "19=19");
    EXPECT_EQ(bar->value(), bar->maximum());
    QTest::keyClick(&panel.view(), Qt::Key_PageUp);
    // Page Up moves by the three rows that fit: from row 9 to row 6.
    EXPECT_EQ(panel.selected(), "16=16");
}

TEST(ArchivePanelTest, ShortListHasNoScrollBar)
{
    ArchivePanelHarness panel;
    panel.add("1=1");
    panel.add("2=2");
    panel.add("3=3");
    QCoreApplication::processEvents();
    // Three rows of 20 pixels take 60 of the 70 available, so there is nothing to scroll.
    EXPECT_EQ(panel.view().verticalScrollBar()->maximum(), 0);
}

// The popup in both languages: each item, picked by the text the user reads, acts as in Russian.
struct LanguageCase
{
    // The English and the Russian caption name the same item, and the remaining fields hold what
    // choosing it must give in either language.
    const char *english;
    std::string russian;
    Texts left;
    Texts right;
    Texts clipboard;
    // The entries left in the list afterwards. Only the clearing item changes them.
    Texts rows;
};

const LanguageCase kLanguageCases[] = {
    {"left side (without \"=\")", kInsertLeft, {"2+2"}, {}, {}, {"1+1=2", "2+2=4"}},
    {"right side (without \"=\")", kInsertRight, {}, {"4"}, {}, {"1+1=2", "2+2=4"}},
    {"left side", kCopyLeft, {}, {}, {"2+2"}, {"1+1=2", "2+2=4"}},
    {"right side", kCopyRight, {}, {}, {"4"}, {"1+1=2", "2+2=4"}},
    {"whole equality", kCopyWhole, {}, {}, {"2+2=4"}, {"1+1=2", "2+2=4"}},
    {"Clear history", kClear, {}, {}, {}, {}},
};

TEST(ArchivePanelLanguageTest, EveryItemWorksInBothLanguages)
{
    for (const UiLanguage language : {UiLanguage::Russian, UiLanguage::English}) {
        // Declared before the panels so that the language is in force while each one is built and
        // used.
        const ScopedLanguage speaking(language);
        for (const LanguageCase &row : kLanguageCases) {
            SCOPED_TRACE(row.english);
            // A fresh panel for each item keeps the recorded texts apart and restores the entries
            // after the clearing case.
            ArchivePanelHarness panel;
            panel.add("1+1=2");
            panel.add("2+2=4");
            panel.clickRow(1);
            panel.choose(language == UiLanguage::English ? row.english : row.russian);
            EXPECT_EQ(panel.left.texts(), row.left);
            EXPECT_EQ(panel.right.texts(), row.right);
            EXPECT_EQ(panel.clipboard.history(), row.clipboard);
            EXPECT_EQ(panel.rows(), row.rows);
            for (const std::vector<MenuItem> &menu : panel.popup.shown())
                for (const std::string &line : flatten(menu)) {
                    // Keeps only the caption after the last ">". A top-level line has none:
                    // rfind() then gives npos, and adding 1 wraps to 0, which keeps the whole
                    // line.
                    const QString shown = uiText(line.substr(line.rfind('>') + 1).c_str());
                    // Checked for each caption of the menu, not just the chosen one, so a single
                    // text left in the other language fails the test.
                    EXPECT_EQ(hasCyrillic(shown), language == UiLanguage::Russian)
                        << shown.toStdString();
                }
        }
    }
}

} // namespace
} // namespace velmo
